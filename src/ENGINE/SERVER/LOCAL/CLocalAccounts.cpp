/*
 * Keeps the accounts in the users table and signs their users in by key or by login and password.
 * Registering and signing in by password store a new random key, which goes out in the sign-in
 * result; later requests bring it back and getUserID turns it into an account. All three ways to
 * sign in end in signInResult, so the client gets the same shape of answer from each.
 */
#include "ENGINE/SERVER/LOCAL/CLocalAccounts.h"

#include "ENGINE/MODEL/CAuthModel.h"
#include "ENGINE/SERVER/LOCAL/CLocalRating.h"
#include "LIB/CStringUtils.h"
#include "PLATFORM/CRandom.h"
#include "PLATFORM/DATABASE/CDatabase.h"
#include "PLATFORM/Log.h"

namespace vesk {

namespace {

constexpr int NEW_BALANCE = 100;
constexpr int KEY_LENGTH = 64;

/// How long after its user was last seen a stored key still signs in.
constexpr int KEY_LIFETIME_SECONDS = 3600;

// Each number is padded to its full width, or a small one would add fewer digits. With a 4-byte
// result_type a number gives 8 digits, and 8 rounds make the 64 of KEY_LENGTH.
QString makeKey()
{
    constexpr int digits = 2 * sizeof(CRandom::result_type);
    QString key;
    while (key.size() < KEY_LENGTH)
        key += QString::number(CRandom::instance()(), 16).rightJustified(digits, '0');
    return key;
}

/// The id of the account that meets an SQL condition, or 0.
int findAccount(CDatabase& db, const char* condition, CDatabase::Parameters parameters)
{
    // NPCs have rows in users too and are kept out here, so that none can be signed in to. The
    // condition is appended as SQL after an AND: it must be a fixed text, with values passed as
    // parameters, and an OR in it would need brackets.
    const std::string sql = "SELECT id FROM users WHERE id NOT IN (SELECT uid FROM npc) AND ";
    const auto row = db.selectFirst(sql + condition, parameters);
    return row ? row->integer("id") : 0;
}

QVariant orNull(const std::optional<QString>& text)
{
    return text ? QVariant(*text) : QVariant();
}

} // namespace

int CLocalAccounts::getUserID(const QString& hid) const
{
    // serve() calls this outside the try block of answer(), so a database error must not escape;
    // it counts as an unknown key.
    try {
        return store().isOpen() && !hid.isEmpty() ? findAccount(db(), "hid = :hid", {{":hid", hid}}) : 0;
    } catch (const CDatabaseError&) {
        debugLog("ERROR GET_USER_ID");
        return 0;
    }
}

std::optional<CJsonObject> CLocalAccounts::checkAuth(const QString& hid) const
{
    // A key last used 3599 seconds ago still passes, one of 3600 seconds does not. Each success
    // calls updateVisited, so the period starts anew.
    const int userID =
        findAccount(db(), "hid = :hid AND strftime('%s', 'now') - strftime('%s', last_visited) < :lifetime",
                    {{":hid", hid}, {":lifetime", KEY_LIFETIME_SECONDS}});
    if (userID == 0 || hid.isEmpty())
        return std::nullopt;
    updateVisited(userID);
    return signInResult(userID);
}

CJsonObject CLocalAccounts::registerUser(const QString& login, const QString& password, const QString& fullName) const
{
    // The result is read before the commit, so if that throws, the new account is not committed.
    auto transaction = db().begin();
    const int userID =
        db().insert("INSERT INTO users (login, password, name, balance, hid, regtime, last_visited) "
                    "VALUES (:login, :password, :name, :balance, :hid, datetime('now'), datetime('now'))",
                    {{":login", login},
                     {":password", CStringUtils::md5(password)},
                     {":name", fullName},
                     {":balance", NEW_BALANCE},
                     {":hid", makeKey()}});
    CJsonObject result = signInResult(userID);
    transaction.commit();
    return result;
}

std::optional<CJsonObject> CLocalAccounts::signUp(const QString& login, const QString& password) const
{
    // The password is compared in hashed form, so this must use the same function as registerUser.
    const int userID = findAccount(db(), "login = :login AND password = :password",
                                   {{":login", login}, {":password", CStringUtils::md5(password)}});
    if (userID == 0)
        return std::nullopt;

    // The old key goes only if the new one can be handed out, and the new one is handed out only once it is stored.
    auto transaction = db().begin();
    db().execute("UPDATE users SET hid = :hid, last_visited = datetime('now') WHERE id = :uid",
                 {{":hid", makeKey()}, {":uid", userID}});
    CJsonObject result = signInResult(userID);
    transaction.commit();
    return result;
}

void CLocalAccounts::saveProfile(int userID, const std::optional<QString>& name,
                                 const std::optional<QString>& image) const
{
    // Both columns are always written: a name without an image stores the name and sets the avatar
    // to NULL.
    db().execute("UPDATE users SET avatar = :avatar, name = :name, last_visited = datetime('now') WHERE id = :uid",
                 {{":avatar", orNull(image)}, {":name", orNull(name)}, {":uid", userID}});
}

void CLocalAccounts::deleteProfile(int userID) const
{
    db().execute("DELETE FROM users WHERE id = :uid", {{":uid", userID}});
}

void CLocalAccounts::updateVisited(int userID) const
{
    logDatabaseError([&] {
        db().execute("UPDATE users SET last_visited = datetime('now') WHERE id = :uid", {{":uid", userID}});
    });
}

CJsonObject CLocalAccounts::signInResult(int userID) const
{
    CAuthModel user;
    if (const auto row =
            db().selectFirst("SELECT id, name, avatar, balance, hid FROM users WHERE id = :uid", {{":uid", userID}})) {
        readProfile(user, *row);
        user.hid = row->text("hid");
    }
    // The profile, the statistics and the description are all put into the same model, so they
    // have to be complete before serialize().
    CLocalRating(store()).readStatistics(user);
    user.makeDescription();
    return {{"auth", user.serialize()}, {"expire", 0}};
}

} // namespace vesk
