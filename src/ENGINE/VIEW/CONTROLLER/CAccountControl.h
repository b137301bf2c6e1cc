#pragma once

#include "ENGINE/VIEW/CONTROLLER/CClientView.h"

#include <QObject>

namespace vesk {

class CAuth;
class CClientRequests;
struct CClientPolls;

/// The roads of signing in and out, and the user's profile.
class CAccountControl : public QObject {
public:
    CAccountControl(const CClientView& view, CAuth& auth, CClientPolls& polls, const CClientRequests& requests);

    /// Opens the main menu, by way of signing in if need be.
    void enterMainMenu();

    void signUp();
    void registry();

    void openProfile();
    void saveProfile();
    void deleteProfile();

private:
    void onAuthChangeEvent();
    void onAuthorizated();
    void login();

    const CClientView _view;
    CAuth& _auth;
    CClientPolls& _polls;
    const CClientRequests& _requests;
};

} // namespace vesk
