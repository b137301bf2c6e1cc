/*
 * Checks signing in, registering, saving and deleting a profile, and how long a stored key stays
 * good. The helpers send requests over the shared line without a player's own key, so that each
 * test chooses the login or key itself. Success is judged from the reply, from the users table and
 * from whether a key still passes the gate.
 */
#include "ENGINE/MODEL/CAuthModel.h"
#include "ENGINE/SERVER/LOCAL/LocalServerTest.h"
#include "LIB/CStringUtils.h"

namespace vesk {

class Accounts : public LocalServerTest {
protected:
    CReply signIn(const QString& login, const QString& password = CTestPlayer::PASSWORD)
    {
        return line.ask(Ask::MSG_SIGNUP, {{"login", login}, {"password", password}});
    }

    CReply checkAuth(const QString& hid)
    {
        // The record travels as JSON text inside a string field, so it is serialized before it is
        // put into the request.
        return line.ask(Ask::MSG_CHECK_AUTH, {{"auth", CJsonObject{{"hid", hid}}.toText()}});
    }

    // A rating list needs nothing but a valid key, so its success or failure tells about the key
    // alone.
    bool passesGate(const QString& hid) { return line.ask(Ask::MSG_RATING_LIST, {{"hid", hid}}).ok(); }

    static CAuthModel record(const CReply& reply)
    {
        // A failed reply may have no result object; an empty one then takes its place and the
        // check fails on its values.
        return CAuthModel::createFromString(reply.json.findObject("result").value_or(CJsonObject()).text("auth"));
    }
};

TEST_F(Accounts, SigningInReplacesTheKey)
{
    const CAuthModel user = record(signIn("ann"));
    EXPECT_EQ(user.uid, ann.id());
    EXPECT_EQ(user.name, "ann");
    EXPECT_EQ(user.balance, 100);
    EXPECT_THAT(user.hid.toStdString(), testing::MatchesRegex("[0-9a-f]{64}"));
    EXPECT_TRUE(passesGate(user.hid));
    EXPECT_FALSE(passesGate(ann.hid()));
    EXPECT_EQ(rows("users").back().text("password"), CStringUtils::md5(CTestPlayer::PASSWORD));
}

TEST_F(Accounts, RefusesWrongPasswordsTakenLoginsAndIncompleteRequests)
{
    // The whole table is compared, so a refused sign-in must also leave Ann's present key as it
    // was.
    const auto before = rows("users");
    EXPECT_EQ(outcome(signIn("ann", "wrong")), "LANG_ERROR_SINGUP/40");
    // The quote must stay part of the login and not end a string in the SQL statement.
    EXPECT_EQ(outcome(signIn("' OR 1 --")), "LANG_ERROR_SINGUP/40");
    EXPECT_EQ(outcome(line.ask(Ask::MSG_REGISTRATION, {{"login", "ann"}, {"password", "secret"}, {"fullName", ""}})),
              "UNIQUE constraint failed: users.login/41");
    EXPECT_EQ(outcome(line.ask(Ask::MSG_REGISTRATION, {{"login", "cy"}, {"fullName", ""}})), "LANG_ERROR_REGISTRY/41");
    EXPECT_EQ(outcome(ann.ask(Ask::MSG_SAVE_PROFILE, {{"userName", "A"}})), "NOT NULL constraint failed: users.avatar");
    EXPECT_EQ(rows("users"), before);
    EXPECT_FALSE(log.contains("secret"));
}

TEST_F(Accounts, ASignInWhoseKeyCannotBeStoredFails)
{
    sabotage("UPDATE ON users");
    // The old key still works afterwards, as the failed update has not replaced it.
    EXPECT_EQ(outcome(signIn("ann")), "sabotaged/40");
    EXPECT_EQ(outcome(checkAuth(ann.hid())), "ok");
}

TEST_F(Accounts, AStoredKeySignsInForAnHourAfterItsUserWasLastSeen)
{
    // Ann's check at 59:59 counts as being seen and starts her hour anew. One second later Bob,
    // unseen for the full hour, is refused while she is not.
    clock.advance(1h - 1s);
    EXPECT_EQ(record(checkAuth(ann.hid())).hid, ann.hid());
    clock.advance(1s);
    EXPECT_EQ(outcome(checkAuth(ann.hid())), "ok");
    EXPECT_EQ(outcome(checkAuth(bob.hid())), "LANG_ERROR_CHECK_AUTH/32");
    // Any hour-old key still passes the gate; only the sign-in check refuses it. Bob's snapshot
    // request therefore gets through and renews his hour.
    bob.snapshot(0);
    EXPECT_EQ(outcome(checkAuth(bob.hid())), "ok");
}

TEST_F(Accounts, AProfileIsSavedAndDeleted)
{
    EXPECT_TRUE(ann.ask(Ask::MSG_SAVE_PROFILE, {{"userName", "Аня"}, {"image", "me||{}"}}).ok());
    const CAuthModel user = record(checkAuth(ann.hid()));
    EXPECT_EQ(user.name, "Аня");
    EXPECT_EQ(user.imageSrc, "me||{}");

    EXPECT_TRUE(ann.ask(Ask::MSG_DELETE_PROFILE).ok());
    EXPECT_FALSE(passesGate(ann.hid()));
    EXPECT_TRUE(passesGate(bob.hid()));
}

TEST_F(Accounts, AnNPCIsNoAccount)
{
    // All users get the known password, NPCs included, so a wrong password cannot be the reason
    // for the refusal below.
    data.db().execute("UPDATE users SET password = :password",
                      {{":password", CStringUtils::md5(CTestPlayer::PASSWORD)}});
    const CSqlRow npc = rows("users").front();
    EXPECT_FALSE(signIn(npc.text("login")).ok());
    EXPECT_FALSE(checkAuth(npc.text("hid")).ok());
}

} // namespace vesk
