/*
 * Checks how network, sound and card-back settings are validated, applied, stored and read back.
 * The first test calls validate() on plain values. The Settings tests work through the screens of
 * a signed-in application, then compare the stored settings with the message IDs the server
 * received. takeIDs() also empties that record, so each check covers what came after the last
 * call. A second app.start() shows what survives a restart, and the last test reads a cookie
 * filled by hand.
 */
#include "LIB/WIDGETS/CSimpleRadioButton.h"
#include "support/CLogCapture.h"
#include "support/app/CAppTest.h"
#include "support/web/CWebApiServer.h"

namespace vesk {
namespace {

using enum CGameNetworkDef::Kind;
using enum CServerMessage::ID;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(NetworkChoice, OnlyTheChosenKindsAddressIsChecked)
{
    using enum CGameEngineEvent::ID;
    const std::pair<CNetworkChoice, int> cases[] = {
        {{NETWORK_SERVER, " 10.0.0.255 ", 100, "", 0, ""}, EVENT_NONE},
        {{NETWORK_SERVER, "0.0.0.0", 65535, "", 0, ""}, EVENT_NONE},
        {{NETWORK_SERVER, "", 9543, "", 0, ""}, EVENT_EMPTY_LOCAL_ADDRESS},
        {{NETWORK_SERVER, "1.2.3", 9543, "", 0, ""}, EVENT_ERROR_LOCAL_ADDRESS},
        {{NETWORK_SERVER, "256.1.1.1", 9543, "", 0, ""}, EVENT_ERROR_LOCAL_ADDRESS},
        {{NETWORK_SERVER, "1.2.3.256", 9543, "", 0, ""}, EVENT_ERROR_LOCAL_ADDRESS},
        {{NETWORK_SERVER, "0.0.0.0", 99, "", 0, ""}, EVENT_ERROR_LOCAL_PORT},
        {{NETWORK_SERVER, "1.2.3.4" + QString(247, ' '), 9543, "", 0, ""}, EVENT_SETTINGS_TOO_LONG},
        {{NETWORK_CLIENT, "", 0, "host", 9543, ""}, EVENT_NONE},
        {{NETWORK_CLIENT, "", 0, "", 9543, ""}, EVENT_EMPTY_REMOTE_ADDRESS},
        {{NETWORK_CLIENT, "", 0, "host", 65536, ""}, EVENT_ERROR_REMOTE_PORT},
        {{NETWORK_CLIENT, "", 0, QString(253, 'h'), 9543, ""}, EVENT_NONE},
        {{NETWORK_CLIENT, "", 0, QString(254, 'h'), 9543, ""}, EVENT_SETTINGS_TOO_LONG},
        {{NETWORK_WEB, "", 0, "", 0, "x"}, EVENT_NONE},
        {{NETWORK_WEB, "", 0, "", 0, ""}, EVENT_EMPTY_URL_WEB_API},
        {{NETWORK_WEB, "", 0, "", 0, QString(2048, 'x')}, EVENT_NONE},
        {{NETWORK_WEB, "", 0, "", 0, QString(2049, 'x')}, EVENT_SETTINGS_TOO_LONG},
        {{3, "0.0.0.0", 9543, "host", 9543, "x"}, EVENT_ERROR_NETWORK_ID},
    };
    for (int row = 0; const auto& [choice, error] : cases)
        EXPECT_EQ(choice.validate(), error) << "row " << row++;
}

using Settings = CSignedInTest;

TEST_F(Settings, AnInvalidOrUnchangedNetworkChoiceSendsNothing)
{
    // Going home causes traffic of its own, so the record is emptied before the choice under test.
    app.choose(ID_MENUITEM_HOME);
    app.server().takeIDs();
    // Port 99 is one below the lowest that validate() accepts. The choice must stop there: the
    // stored port stays and no message goes out.
    app.chooseNetwork(NETWORK_SERVER, "99");
    EXPECT_EQ(app.error(), "RImageMessageErrorLocalPort");
    EXPECT_EQ(app.storedSettings().integer("localPort"), app.port());
    EXPECT_THAT(app.server().takeIDs(), IsEmpty());

    // Closing the error leaves the form open for a correction. Entering the current port makes the
    // choice equal to the active one, so the user stays signed in and no MSG_SET_SERVER is sent.
    app.press("RImageButtonOk");
    app.fill("RImageLabelLocalPort", QString::number(app.port()));
    app.press("RImageButtonOk");
    EXPECT_EQ(app.screenName(), "GAME_SCREEN_WELCOME");
    EXPECT_THAT(app.server().takeIDs(), ElementsAre(MSG_LIST_SAVING_GAMES));
}

TEST_F(Settings, AChangedNetworkChoiceSignsOutConnectsAndIsKept)
{
    const CWebApiServer web;
    app.choose(ID_MENUITEM_HOME);
    app.server().takeIDs();
    // The sign-out has to precede MSG_SET_SERVER, or it would go to the new server instead of the
    // one that holds the session.
    app.chooseNetwork(NETWORK_CLIENT, "127.0.0.1:101");
    EXPECT_THAT(app.server().takeIDs(), ElementsAre(MSG_LOGOUT, MSG_SET_SERVER, MSG_PING, MSG_COST_GAMES));
    EXPECT_EQ(app.server().last(MSG_SET_SERVER).toText(), R"({"type":1,"host":"127.0.0.1","port":101})");
    // Whether an error appears depends on the connection to port 101, so the test accepts both; an
    // open box must be closed before the next choice.
    if (!app.error().isEmpty())
        app.press("RImageButtonOk");
    app.chooseNetwork(NETWORK_WEB, web.baseUrl());

    app.start();
    // The web choice is the active one after the restart, yet the client's port 101 and the local
    // port are still there: choosing one kind does not wipe the values of the others.
    EXPECT_EQ(app.server().last(MSG_SET_SERVER).toText(), CJsonObject({{"type", 2}, {"host", web.baseUrl()}}).toText());
    EXPECT_EQ(app.screens().network->remotePort(), 101);
    EXPECT_EQ(app.screens().network->localPort(), app.port());
}

TEST_F(Settings, PreferencesActAtOnceAndOutliveTheRun)
{
    app.choose(ID_MENUITEM_PREFERENCE);
    app.toggle(EVENT_MUSIC);
    // Muted music stays in the list of playing sounds at volume 0; it is not stopped.
    EXPECT_EQ(world.audio.volume(world.audio.playing().at(0)), 0);
    EXPECT_TRUE(app.overlays().musicMuteView->visible());
    EXPECT_FALSE(app.overlays().soundMuteView->visible());
    app.toggle(EVENT_SOUND);
    app.toggle(EVENT_MUSIC);
    // The index counts from 0 and the picture names from 1, so button 3 is stored as shirt 3 and
    // shown as RImageCardShirtV04.
    app.user().click(findAll<CSimpleRadioButton>(app.screen()).at(3));
    app.press("RImageButtonOk");
    EXPECT_TRUE(app.storedSettings().flag("mute"));
    EXPECT_EQ(app.storedSettings().integer("shirt"), 3);

    app.start();
    // Music was toggled twice and is audible again at 0.3, while sound was toggled once and stays
    // muted.
    EXPECT_EQ(world.audio.volume(world.audio.playing().at(0)), 0.3);
    EXPECT_TRUE(app.overlays().soundMuteView->visible());
    app.press("RImageButtonMainMenu");
    app.startGame();
    world.run(15s);
    EXPECT_THAT(world.audio.played().filter("RSoundCall"), IsEmpty());
    EXPECT_THAT(shownPictures(app.screen()), testing::Contains("RImageCardShirtV04"));
}

TEST(StoredSettings, MistypedValuesOrAnUnknownNetworkReadAsTheDefaultsAndAreLogged)
{
    const CLogCapture log;
    const QTemporaryDir folder;
    CCookie cookie(folder.path());
    // Each key gets a value of the wrong type: text where a number or flag belongs, and below a
    // number where text belongs. That makes nine unusable values and nine log lines.
    for (const char* key : {"shirt", "mute", "music", "localPort", "remotePort", "networkID"})
        cookie.set(key, "1");
    for (const char* key : {"localAddress", "remoteAddress", "remoteWebServer"})
        cookie.set(key, 1);

    const CClientSettings settings(cookie);
    EXPECT_EQ(settings.network(), CNetworkChoice(0, "0.0.0.0", 9543, "", 9543, "https://vesk.example/vesk/"));
    EXPECT_EQ(settings.shirtIndex(), 0);
    EXPECT_FALSE(settings.soundMute() || settings.musicMute());
    ASSERT_EQ(log.lines().size(), 9);
    EXPECT_EQ(log.lines().at(0), "SETTINGS ERROR: shirt is unusable, so it takes its default");

    // Now networkID has the right type but names no known kind. The other eight values are still
    // mistyped, so reading the cookie again adds nine lines, 9 + 9 = 18, with networkID reported
    // last.
    cookie.set("networkID", 7);
    EXPECT_EQ(CClientSettings(cookie).network().networkID, NETWORK_SERVER);
    EXPECT_EQ(log.lines().size(), 18);
    EXPECT_EQ(log.lines().last(), "SETTINGS ERROR: networkID is unusable, so it takes its default");
}

} // namespace
} // namespace vesk
