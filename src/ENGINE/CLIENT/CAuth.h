#pragma once

#include "ENGINE/CLIENT/CSignInKeyStore.h"
#include "ENGINE/MODEL/CAuthModel.h"
#include "ENGINE/PROTOCOL/CMessage.h"

namespace vesk {

class CPreloader;

/// The client's side of an account: the signed-in user's record, the requests that sign in and out, and the reading of
/// their replies, each of which it reports as an id of CGameEngineEvent.
class CAuth : public QObject {
    Q_OBJECT

public:
    CAuth(CPost postServerMessage, CPreloader& preloader, CCookie& cookie);

    /// The device's identifier; empty when it has none.
    static QString IMEI();

    const CAuthModel& data() const { return _data; }
    CAuthModel& data() { return _data; }

    int eventID() const { return _eventID; }
    const QString& errorMessage() const { return _errorMessage; }

    /// Whether somebody is signed in. Setting it asks the owner for a sign-in by EVENT_LOGIN; clearing it signs out.
    bool signUp() const { return _data.uid != 0; }
    void setSignUp(bool signUp);

    /// Asks whether the stored key is still good. Forced, it refreshes a signed-in user's record without the spinner.
    void checkAuth(bool force = false);

    void doSignUp(const QString& login, const QString& password);
    void doRegistry(const QString& login, const QString& password, const QString& fullName);

    void parseAuthResponse(const CMessage& reply);

    /// Its owner's: the user has tried to go beyond the welcome screen.
    bool tag = false;

Q_SIGNALS:
    void changed();

private:
    void post(int msgID, const CJsonObject& payload) const;
    void postBehindBackdrop(int msgID, const CJsonObject& payload) const;
    int readResponse(const QString& text);
    void report(int eventID);

    CPost _postServerMessage;
    CPreloader& _preloader;
    CSignInKeyStore _keys;
    CAuthModel _data;
    QString _errorMessage;
    int _eventID = 0;
};

} // namespace vesk
