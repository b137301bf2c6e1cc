#include "ENGINE/VIEW/CONTROLLER/CAccountControl.h"

#include "ENGINE/VIEW/CONTROLLER/CClientState.h"
#include "LIB/CStringUtils.h"

namespace vesk {

CAccountControl::CAccountControl(CClientState& client)
    : _client(client)
{
    client.screens.mainMenu->setMenuItemEnabled(CGameScreenMainMenu::MENUITEM_NEW_GAME, false);
    connect(&client.auth, &CAuth::changed, this, &CAccountControl::onAuthChangeEvent);
}

void CAccountControl::enterMainMenu()
{
    _client.auth.tag = true;
    if (_client.auth.signUp())
        _client.open(_client.screens.mainMenu);
    _client.auth.checkAuth();
}

void CAccountControl::signUp()
{
    const CGameScreenSignUp& form = *_client.screens.signUp;
    _client.auth.doSignUp(form.login(), form.password());
}

void CAccountControl::registry()
{
    const CGameScreenRegistration& form = *_client.screens.registration;
    _client.auth.doRegistry(form.login(), form.password(), form.fullName());
}

void CAccountControl::openProfile()
{
    const CAuthModel& user = _client.auth.data();
    CGameScreenProfile& profile = *_client.screens.profile;
    profile.avatar().setImageSrc(user.imageSrc);
    profile.setUserName(user.name);
    profile.setUserBalance(user.balance);
    _client.open(&profile);
}

void CAccountControl::saveProfile()
{
    CAuthModel& user = _client.auth.data();
    user.imageSrc = _client.screens.profile->avatar().imageFullSrc();
    user.name = _client.screens.profile->userName();
    _client.requests.saveProfile();
}

void CAccountControl::deleteProfile()
{
    _client.requests.deleteProfile();
    _client.auth.setSignUp(false);
    _client.open(_client.screens.welcome);
}

void CAccountControl::onAuthChangeEvent()
{
    using enum CGameEngineEvent::ID;

    switch (const int eventID = _client.auth.eventID()) {
    case EVENT_AUTHORIZATED:
        return onAuthorizated();
    case EVENT_NOT_AUTHORIZATED:
        return _client.auth.setSignUp(true);
    case EVENT_LOGIN:
        return login();
    case EVENT_AUTH_ERROR_SIGNUP:
        return _client.open(_client.screens.registration);
    case EVENT_LOGOUT:
        return _client.overlays.setMenuItemEnabled(CGameDef::ID_MENUITEM_PROFILE, false);
    default:
        return _client.showError(eventID);
    }
}

void CAccountControl::onAuthorizated()
{
    const CClientScreens& screens = _client.screens;
    _client.overlays.setMenuItemEnabled(CGameDef::ID_MENUITEM_PROFILE, true);
    screens.mainMenu->setMenuItemEnabled(CGameScreenMainMenu::MENUITEM_NEW_GAME, true);
    // A poll that was refused for its lapsed key has had no reply of its own.
    _client.polls.free();

    const CScreenFlow& flow = _client.flow;
    if (flow.shows(screens.welcome) || flow.shows(screens.signUp) || flow.shows(screens.registration))
        _client.open(screens.mainMenu);
}

void CAccountControl::login()
{
    if (const QString device = CAuth::IMEI(); !device.isEmpty())
        _client.auth.doSignUp(device, CStringUtils::md5(device));
    else
        _client.open(_client.screens.signUp);
}

} // namespace vesk
