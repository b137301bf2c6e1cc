/*
 * Sends the requests of an account as JSON and turns each JSON reply into one event id. A sign-in
 * takes effect only when its reply reaches parseAuthResponse(), which updates the record, stores
 * the key of an authorized user and then emits changed(). Whether somebody is signed in follows
 * from the record's uid, so there is no separate flag to keep in step.
 */
#include "ENGINE/CLIENT/CAuth.h"

#include "ENGINE/PROTOCOL/CGameEngineEvent.h"
#include "LIB/LANG.h"
#include "LIB/WIDGETS/CPreloader.h"
#include "PLATFORM/CJsonObject.h"
#include "PLATFORM/DEVICES/CDeviceInfo.h"

namespace vesk {

namespace {

using enum CGameEngineEvent::ID;

constexpr qreal BACKDROP_OPACITY = 0.3;

// Lets the two named errors through as they are and turns any other id into
// EVENT_AUTH_ERROR_CUSTOM.
int refusal(int errorID)
{
    const bool named = errorID == EVENT_AUTH_ERROR_SIGNUP || errorID == EVENT_AUTH_ERROR_REGISTRATION;
    return named ? errorID : EVENT_AUTH_ERROR_CUSTOM;
}

} // namespace

CAuth::CAuth(CPost postServerMessage, CPreloader& preloader, CCookie& cookie)
    : _postServerMessage(std::move(postServerMessage))
    , _preloader(preloader)
    , _keys(cookie)
{
    // A slow keyring may answer after the user has signed in with a newer key.
    _keys.load([this](const QString& hid) {
        if (_data.hid.isEmpty())
            _data.hid = hid;
    });
}

QString CAuth::IMEI()
{
    return CDeviceInfo::instance().identifier();
}

void CAuth::setSignUp(bool signUp)
{
    if (signUp == this->signUp())
        return;
    // The logout message carries the uid, so it is posted before the uid is cleared. Setting true
    // changes no data: signUp() stays false until a reply brings a user.
    if (!signUp) {
        post(CServerMessage::MSG_LOGOUT, {{"hid", _data.hid}, {"userID", _data.uid}});
        _data.uid = 0;
    }
    report(signUp ? EVENT_LOGIN : EVENT_LOGOUT);
}

void CAuth::checkAuth(bool force)
{
    if (!force && signUp() && !_data.hid.isEmpty())
        return;
    _errorMessage.clear();
    if (!force)
        _preloader.setPreloader(true);
    post(CServerMessage::MSG_CHECK_AUTH, {{"auth", _data.serialize()}});
}

void CAuth::doSignUp(const QString& login, const QString& password)
{
    postBehindBackdrop(CServerMessage::MSG_SIGNUP, {{"login", login}, {"password", password}});
}

void CAuth::doRegistry(const QString& login, const QString& password, const QString& fullName)
{
    postBehindBackdrop(CServerMessage::MSG_REGISTRATION,
                       {{"login", login}, {"password", password}, {"fullName", fullName}});
}

void CAuth::parseAuthResponse(const CMessage& reply)
{
    _preloader.setPreloader(false);
    // A reply that is not JSON only takes the spinner down; no event is reported for it.
    if (!reply.isJson())
        return;
    const int eventID = readResponse(reply.text());
    if (eventID == EVENT_AUTHORIZATED)
        _keys.store(_data.hid);
    report(eventID);
}

void CAuth::post(int msgID, const CJsonObject& payload) const
{
    _postServerMessage(msgID, CTypeMessage::MSG_TYPE_JSON, payload.toText());
}

void CAuth::postBehindBackdrop(int msgID, const CJsonObject& payload) const
{
    _preloader.setPreloader(true, false, BACKDROP_OPACITY);
    post(msgID, payload);
}

int CAuth::readResponse(const QString& text)
{
    const auto reply = CJsonObject::parse(text);
    if (!reply)
        return EVENT_AUTH_ERROR_DATA;
    _errorMessage = LANG::getString(reply->text("errorMessage"));
    const int errorID = reply->integer("errorID");
    // A missing result and a null one both count as a refusal.
    if (reply->findValue("result").value_or(nullptr).isNull())
        return errorID == EVENT_NOT_AUTHORIZATED ? errorID : refusal(errorID);

    const QString record = reply->findObject("result").value_or(CJsonObject()).text("auth");
    // Checked before restore(), so that an unreadable record leaves the present one untouched.
    if (!CJsonObject::parse(record))
        return EVENT_AUTH_ERROR_DATA;
    _data.restore(record);
    if (signUp())
        return EVENT_AUTHORIZATED;
    return _errorMessage.isEmpty() ? EVENT_NOT_AUTHORIZATED : refusal(errorID);
}

void CAuth::report(int eventID)
{
    // Set before the signal, so that its receivers find the new id in eventID().
    _eventID = eventID;
    Q_EMIT changed();
}

} // namespace vesk
