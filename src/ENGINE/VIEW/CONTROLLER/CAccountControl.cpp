/*
 * Steers the user between the welcome, sign-up, registration, profile and main menu screens as the
 * sign-in state changes. The public methods start an action on CAuth or send a request; CAuth then
 * emits changed, and onAuthChangeEvent() chooses the next step from its event id. The account data
 * lives in CAuth, and the forms are read only when an action starts.
 */
#include "ENGINE/VIEW/CONTROLLER/CAccountControl.h"

#include "ENGINE/CLIENT/CAuth.h"
#include "ENGINE/VIEW/CONTROLLER/CClientPolls.h"
#include "ENGINE/VIEW/CONTROLLER/CClientRequests.h"
#include "LIB/CStringUtils.h"

namespace vesk {

CAccountControl::CAccountControl(const CClientView& view, CAuth& auth, CClientPolls& polls,
                                 const CClientRequests& requests)
    : _view(view)
    , _auth(auth)
    , _polls(polls)
    , _requests(requests)
{
    // New games stay out of reach until onAuthorizated() enables the item.
    view.screens.mainMenu->setMenuItemEnabled(CGameScreenMainMenu::MENUITEM_NEW_GAME, false);
    connect(&auth, &CAuth::changed, this, &CAccountControl::onAuthChangeEvent);
}

// A user who counts as signed up sees the menu at once; the check runs in either case, and its
// outcome arrives through onAuthChangeEvent().
void CAccountControl::enterMainMenu()
{
    _auth.tag = true;
    if (_auth.signUp())
        _view.open(_view.screens.mainMenu);
    _auth.checkAuth();
}

void CAccountControl::signUp()
{
    const CGameScreenSignUp& form = *_view.screens.signUp;
    _auth.doSignUp(form.login(), form.password());
}

void CAccountControl::registry()
{
    const CGameScreenRegistration& form = *_view.screens.registration;
    _auth.doRegistry(form.login(), form.password(), form.fullName());
}

void CAccountControl::openProfile()
{
    const CAuthModel& user = _auth.data();
    CGameScreenProfile& profile = *_view.screens.profile;
    profile.avatar().setImageSrc(user.imageSrc);
    profile.setUserName(user.name);
    profile.setUserBalance(user.balance);
    _view.open(&profile);
}

// The form's values go into the account data before the request, which takes no arguments.
void CAccountControl::saveProfile()
{
    CAuthModel& user = _auth.data();
    user.imageSrc = _view.screens.profile->avatar().imageFullSrc();
    user.name = _view.screens.profile->userName();
    _requests.saveProfile();
}

// The request goes out before the sign-up mark is cleared, and the welcome screen opens without
// looking at a result.
void CAccountControl::deleteProfile()
{
    _requests.deleteProfile();
    _auth.setSignUp(false);
    _view.open(_view.screens.welcome);
}

void CAccountControl::onAuthChangeEvent()
{
    using enum CGameEngineEvent::ID;

    // A refused sign-in leads to registration instead of an error box. Ids without a case of their
    // own count as errors, so a new harmless event needs its own case here.
    switch (const int eventID = _auth.eventID()) {
    case EVENT_AUTHORIZATED:
        return onAuthorizated();
    case EVENT_NOT_AUTHORIZATED:
        return _auth.setSignUp(true);
    case EVENT_LOGIN:
        return login();
    case EVENT_AUTH_ERROR_SIGNUP:
        return _view.open(_view.screens.registration);
    case EVENT_LOGOUT:
        return _view.overlays.setMenuItemEnabled(CGameDef::ID_MENUITEM_PROFILE, false);
    default:
        return _view.showError(eventID);
    }
}

void CAccountControl::onAuthorizated()
{
    _view.overlays.setMenuItemEnabled(CGameDef::ID_MENUITEM_PROFILE, true);
    _view.screens.mainMenu->setMenuItemEnabled(CGameScreenMainMenu::MENUITEM_NEW_GAME, true);
    // A poll that was refused for its lapsed key has had no reply of its own.
    _polls.free();

    // Only the entry screens give way to the menu, so a renewed sign-in elsewhere leaves the user
    // where they are.
    if (_view.shows(_view.screens.welcome) || _view.shows(_view.screens.signUp) ||
        _view.shows(_view.screens.registration))
        _view.open(_view.screens.mainMenu);
}

// Where there is a device id, it becomes the login and its MD5 the password, with no form to fill
// in; an empty id opens the sign-up form.
void CAccountControl::login()
{
    if (const QString device = CAuth::IMEI(); !device.isEmpty())
        _auth.doSignUp(device, CStringUtils::md5(device));
    else
        _view.open(_view.screens.signUp);
}

} // namespace vesk
