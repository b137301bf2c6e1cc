/*
 * Takes a user through sign-in, registration, the profile and deletion in a whole application,
 * while the tests control the clock, keyring, device identity and server replies. The sign-in key
 * normally rests in the keyring, and the stored setting "hid" holds it while the keyring has not
 * taken it. Many tests restart the application and judge by the screen that opens whether the key,
 * the password or the device identifier was enough.
 */
#include "ENGINE/CLIENT/CSignInKeyStore.h"
#include "LIB/CCookie.h"
#include "LIB/CStringUtils.h"
#include "support/CLogCapture.h"
#include "support/app/CAppTest.h"

#include <QTcpServer>

namespace vesk {
namespace {

using enum CServerMessage::ID;
using testing::ElementsAre;

class SignIn : public CAppTest {
protected:
    // The main menu needs a signed-in user, so the screen after this call tells the outcome: the
    // main menu if a kept key or the device identifier sufficed, a form otherwise. It also serves
    // as the first start of a test.
    void restartAndEnter()
    {
        app.start();
        app.press("RImageButtonMainMenu");
    }

    QString key() const { return app.client().auth.data().hid; }
};

TEST_F(SignIn, TheStartConnectsOnceAndSendsNoKey)
{
    app.start();
    // The server is pinged before and after it is set, and no sign-in message is among the four.
    EXPECT_THAT(app.server().takeIDs(), ElementsAre(MSG_PING, MSG_SET_SERVER, MSG_PING, MSG_COST_GAMES));
    EXPECT_EQ(app.server().requests.front().msg, app.dataFolder());
    EXPECT_NE(app.client().avatars.serializeImage("NPC_6"), "");
    EXPECT_EQ(app.stage().windowTitle(), "The card game «Vesk»");
    EXPECT_EQ(world.audio.playing().size(), 1);
    EXPECT_TRUE(world.display.awake);
}

TEST_F(SignIn, AHostWhosePortIsTakenStillServesItsOwnUser)
{
    // The port must be taken before app.start(), and it stays taken to the end of the test. Cards
    // in the player's hand then show that the local game works without it.
    QTcpServer squatter;
    ASSERT_TRUE(squatter.listen(QHostAddress(CTestApp::LOOPBACK), app.port()));
    app.start();
    app.registerUser();
    app.startGame();
    world.run(10s);
    EXPECT_GT(app.client().game.getPlayer(0)->countCards(), 0);
    EXPECT_EQ(app.error(), "");
}

TEST_F(SignIn, AKeyInTheKeyringSignsInForAnHourAndThenThePasswordDoes)
{
    app.start();
    app.registerUser();
    EXPECT_THAT(world.keyring.secrets.values(), ElementsAre(key()));

    restartAndEnter();
    EXPECT_EQ(app.screenName(), "GAME_SCREEN_MAIN_MENU");
    app.stop();
    // With a working keyring, no copy of the key remains in the settings file.
    EXPECT_EQ(app.storedSettings().text("hid"), "");

    // One minute past the hour the key no longer signs in, so the form opens and the password is
    // needed.
    world.clock.advance(61min);
    restartAndEnter();
    EXPECT_EQ(app.screenName(), "GAME_SCREEN_SIGNUP");
    app.signIn();
    EXPECT_EQ(app.screenName(), "GAME_SCREEN_MAIN_MENU");
}

TEST_F(SignIn, AKeyringThatNeverAnswersLosesNoKeyAndItsOlderKeyDoesNotComeBack)
{
    app.start();
    app.registerUser();
    // The registration key is already in the keyring, but the next start cannot read it. Signing
    // in with the password therefore yields a key that the silent keyring never confirms.
    world.keyring.answers = false;
    restartAndEnter();
    app.signIn();
    // When the application is deactivated the unconfirmed key must be in the settings, because the
    // process may end without another chance to write it.
    Q_EMIT world.lifeCycle.deactivated();
    EXPECT_EQ(app.storedSettings().text("hid"), key());

    // Now both places can be read, and the key from the settings has to win over the older one in
    // the keyring. Once the keyring has taken it, "hid" is emptied.
    world.keyring.answers = true;
    restartAndEnter();
    EXPECT_EQ(app.screenName(), "GAME_SCREEN_MAIN_MENU");
    EXPECT_EQ(app.storedSettings().text("hid"), "");
}

TEST_F(SignIn, AKeyTooLongToKeepIsLoggedAndKeptNowhere)
{
    const CLogCapture log;
    CCookie cookie(app.dataFolder());
    CSignInKeyStore keys(cookie);
    const QString longest(CSignInKeyStore::MAX_KEY_LENGTH, 'k');
    keys.store(longest);
    // One character more, 2049, is over the limit. The refused key must not replace the one stored
    // just before.
    keys.store(longest + 'k');
    EXPECT_EQ(cookie.cookie().text("hid"), longest);
    // Handing the key to the keyring takes a moment; until then the cookie holds it, as the check
    // above shows.
    world.run(1s);
    EXPECT_THAT(world.keyring.secrets.values(), ElementsAre(longest));
    EXPECT_THAT(log.lines(), ElementsAre("SETTINGS ERROR: a sign-in key of 2049 characters is not kept"));
}

TEST_F(SignIn, AWrongPasswordLeadsToRegistrationWhereATakenLoginIsRefused)
{
    app.start();
    app.registerUser();
    // Without its secret the application cannot sign in by itself, so the restart ends at the
    // form.
    world.keyring.secrets.clear();
    restartAndEnter();
    // A failed sign-in opens the registration form instead of an error, and there the existing
    // login "anna" is refused.
    app.signIn("anna", "wrong");
    ASSERT_EQ(app.screenName(), "GAME_SCREEN_REGISTRATION");

    app.fill("RImageLabelLogin", "anna");
    app.fill("RImageLabelFullName", "Another Anna");
    app.press("RImageButtonRegistry");
    EXPECT_EQ(app.error(), "RImageMessageAlreadyMember");
    app.press("RImageButtonOk");
    app.press("RImageButtonLogin");
    EXPECT_EQ(app.screenName(), "GAME_SCREEN_SIGNUP");
}

TEST_F(SignIn, ADeviceRegistersWithItsIdentifierAndLaterSignsInByItself)
{
    // The identifier must be set before the start. Entering then sends a sign-in unasked, with the
    // identifier as login and its MD5 as password; the server does not know it yet, so the
    // registration form follows and just the name is filled in.
    world.deviceInfo.device.imei = "35-209900";
    restartAndEnter();
    EXPECT_EQ(app.server().last(MSG_SIGNUP).toText(),
              CJsonObject({{"login", "35-209900"}, {"password", CStringUtils::md5("35-209900")}}).toText());
    app.fill("RImageLabelFullName", "Anna");
    app.press("RImageButtonRegistry");

    // Emptying the keyring proves that the identifier, and not a kept key, signs the device in.
    world.keyring.secrets.clear();
    restartAndEnter();
    EXPECT_EQ(app.screenName(), "GAME_SCREEN_MAIN_MENU");
    EXPECT_EQ(app.client().auth.data().name, "Anna");
}

TEST_F(SignIn, OddRepliesHideTheSpinnerAndShowTheirMessage)
{
    constexpr int JSON = CTypeMessage::MSG_TYPE_JSON;
    // Each row holds a message type, a payload and the expected error picture, where an empty name
    // means no error box. Malformed JSON or a result of the wrong type counts as damaged data.
    // Error 41 has a picture of its own, while 34 and 32 share the general one.
    const std::tuple<int, QString, QString> cases[] = {
        {CTypeMessage::MSG_TYPE_STRING, "{", ""},
        {JSON, "{", "RImageMessageServerErrorData"},
        {JSON, R"({"result":5})", "RImageMessageServerErrorData"},
        {JSON, R"({"result":null,"errorID":34})", "RImageMessageServerError"},
        {JSON, R"({"result":{"auth":"{}"},"errorMessage":"X","errorID":41})", "RImageMessageAlreadyMember"},
        {JSON, R"({"result":{"auth":"{}"},"errorMessage":"X","errorID":32})", "RImageMessageServerError"},
    };
    app.start();
    // The real reply is dropped, so the spinner stays until the posted message arrives and nothing
    // else can hide it.
    app.server().lost = {MSG_CHECK_AUTH};
    for (const auto& [type, payload, message] : cases) {
        app.click("RImageButtonMainMenu");
        EXPECT_TRUE(app.overlays().preloader->visible());
        app.server().postMessage({CClientMessage::MSG_AUTH_RESPONSE, type, payload});
        EXPECT_FALSE(app.overlays().preloader->visible());
        ASSERT_EQ(app.error(), message) << payload;
        if (!message.isEmpty())
            app.press("RImageButtonOk");
    }
}

TEST_F(SignIn, AnUnansweredSignInBlocksTheFormButNotTheTopMenu)
{
    restartAndEnter();
    // Without a reply the request stays pending, and the form ignores its Registration button
    // meanwhile. Leaving through the top menu still works and takes the spinner away.
    app.server().lost = {MSG_SIGNUP};
    app.signIn();
    app.press("RImageButtonRegistration");
    EXPECT_EQ(app.screenName(), "GAME_SCREEN_SIGNUP");

    app.choose(ID_MENUITEM_HOME);
    EXPECT_EQ(app.screenName(), "GAME_SCREEN_WELCOME");
    EXPECT_FALSE(app.overlays().preloader->visible());
}

using Profile = CSignedInTest;

TEST_F(Profile, ASavedNameReachesTheServerAndDeletingSignsOut)
{
    // A copy, because the user's ID is needed after the sign-out, to check that MSG_LOGOUT named
    // this user.
    const CAuthModel user = app.client().auth.data();
    app.choose(ID_MENUITEM_PROFILE);
    app.fill("RImageLabelFullName", "Anya");
    app.press("RImageButtonProfileSave");
    app.start();
    app.press("RImageButtonMainMenu");
    app.choose(ID_MENUITEM_PROFILE);
    EXPECT_EQ(app.screens().profile->userName(), "Anya");

    app.server().takeIDs();
    app.press("RImageButtonProfileDelete");
    app.press("RImageButtonYes");
    // The order matters: the profile is deleted while the user is still signed in.
    EXPECT_THAT(app.server().takeIDs(), ElementsAre(MSG_DELETE_PROFILE, MSG_LOGOUT));
    EXPECT_EQ(app.server().last(MSG_LOGOUT).integer("userID"), user.uid);
    EXPECT_EQ(app.screenName(), "GAME_SCREEN_WELCOME");
    app.press("RImageButtonMainMenu");
    EXPECT_EQ(app.screenName(), "GAME_SCREEN_SIGNUP");
}

TEST_F(Profile, OnlyABalancePageOnTheWebIsOpened)
{
    // A local file, another scheme and a bare path must not reach the browser; the https address
    // is the one that does.
    for (const char* address : {"file:///bin/sh", "ssh://host/", "/bin/sh", "https://pay.example/"}) {
        app.server().reply(CClientMessage::MSG_COST_GAMES,
                           CJsonObject{{"costs", "5|x|7.5"}, {"balanceURL", address}}.toText());
        app.choose(ID_MENUITEM_PROFILE);
        app.press("RImageButtonBalance");
        app.press("RImageButtonMainMenu");
    }
    EXPECT_THAT(world.browser.opened, ElementsAre("https://pay.example/"));
    const CGameCosts& costs = app.client().costs;
    // The text "5|x|7.5" reads as 5, then 0 for the unreadable "x", 7 for 7.5 with its fraction
    // cut off, and 0 for the missing fourth entry.
    EXPECT_THAT((std::array{costs.getCostGame(0), costs.getCostGame(1), costs.getCostGame(2), costs.getCostGame(3)}),
                ElementsAre(5, 0, 7, 0));
}

} // namespace
} // namespace vesk
