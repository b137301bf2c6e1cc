#pragma once

#include "ENGINE/SERVER/LOCAL/CLocalPart.h"
#include "PLATFORM/CJsonObject.h"

namespace vesk {

/// The users' accounts and sign-in keys. An NPC's row is no account.
class CLocalAccounts : public CLocalPart {
public:
    using CLocalPart::CLocalPart;

    /// Whose key this is; 0 for nobody's, and also while the store is closed or fails.
    int getUserID(const QString& hid) const;

    // These three give the sign-in result: the user's own record.
    std::optional<CJsonObject> checkAuth(const QString& hid) const;
    CJsonObject registerUser(const QString& login, const QString& password, const QString& fullName) const;
    /// Replaces the user's key.
    std::optional<CJsonObject> signUp(const QString& login, const QString& password) const;

    /// The table refuses a missing name or picture.
    void saveProfile(int userID, const std::optional<QString>& name, const std::optional<QString>& image) const;
    void deleteProfile(int userID) const;

    /// Keeps the user's key good for another hour. A failure is only logged.
    void updateVisited(int userID) const;

private:
    CJsonObject signInResult(int userID) const;
};

} // namespace vesk
