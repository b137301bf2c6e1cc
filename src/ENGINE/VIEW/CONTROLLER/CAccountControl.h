#pragma once

#include <QObject>

namespace vesk {

struct CClientState;

/// The roads of signing in and out, and the user's profile.
class CAccountControl : public QObject {
public:
    explicit CAccountControl(CClientState& client);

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

    CClientState& _client;
};

} // namespace vesk
