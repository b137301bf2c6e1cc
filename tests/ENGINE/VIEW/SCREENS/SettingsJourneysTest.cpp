// The network and preference screens in a whole application, against the real server and a web API.

#include "ENGINE/VIEW/TABLE/CGamePlayingCardView.h"
#include "support/TestProcess.h"
#include "support/app/CAppTest.h"
#include "support/web/CWebApiServer.h"

#include <QFileInfo>

namespace vesk {
namespace {

using enum CGameNetworkDef::Kind;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// The application is started but nobody is signed in, so a journey that needs a user registers one
// itself.
class SettingsJourney : public CAppTest {
protected:
    void SetUp() override { app.start(); }
};

TEST_F(SettingsJourney, ABadNetworkChoiceGetsItsMessageAndChangesNoSetting)
{
    const QString stored = app.storedSettings().toText();
    // Its low 64 bits, and its low 32, are the good port 9543.
    const QString twentyDigits = "18446744073709561159";
    // Ports are tried too low, one above the highest possible 65535, and too long for any integer
    // type, where a parser that wraps round would find a good port. An address of blanks counts as
    // empty.
    const std::tuple<CGameNetworkDef::Kind, QString, QString> cases[] = {
        {NETWORK_SERVER, "99", "ErrorLocalPort"},
        {NETWORK_SERVER, twentyDigits, "ErrorLocalPort"},
        {NETWORK_CLIENT, "", "EmptyRemoteAddress"},
        {NETWORK_CLIENT, "table:65536", "ErrorRemotePort"},
        {NETWORK_CLIENT, "table:" + twentyDigits, "ErrorRemotePort"},
        {NETWORK_WEB, "  ", "EmptyURLAPIRemoteWeb"},
    };
    for (const auto& [kind, address, message] : cases) {
        app.chooseNetwork(kind, address);
        EXPECT_EQ(app.error(), "RImageMessage" + message) << address;
        app.press("RImageButtonOk");
        // Leaves the network screen without taking the choice over, so that the next case starts
        // afresh.
        app.choose(ID_MENUITEM_HOME);
    }
    EXPECT_EQ(app.storedSettings().toText(), stored);
}

/// Pastes the text into the edit of the kind's page and presses OK.
void pasteNetwork(CTestApp& app, CGameNetworkDef::Kind kind, const QString& text)
{
    // Indexed by the kind, as are the radio buttons below, so the order has to match that of the
    // enumeration.
    const char* labels[] = {"RImageLabelLocalPort", "RImageLabelRemoteAddress", "RImageLabelURLAPIRemoteWeb"};
    app.choose(CGameDef::ID_MENUITEM_NETWORK);
    app.user().click(findAll<CSimpleRadioButton>(app.screen()).at(kind));
    app.user().click(find<CSimpleEdit>(app.screen(), labels[kind]));
    // Selects what the edit already holds, so that the pasted text replaces it.
    app.user().key(Qt::Key_A, Qt::ControlModifier);
    app.user().paste(text);
    app.press("RImageButtonOk");
}

TEST_F(SettingsJourney, ASettingTooLongToKeepIsRefusedWithAWordAndTheStoredOnesStay)
{
    // A store that another program has filled to within a few bytes of its bound.
    const auto fillStore = [&] {
        // The note is emptied first, so that the measured size already includes its key. Each
        // letter then adds one byte: a store of 300 bytes gets MAX_BYTES - 305 letters and ends 5
        // bytes short of the bound.
        app.storeSetting("note", "");
        const qint64 size = QFileInfo(CCookie(app.dataFolder()).path()).size();
        app.storeSetting("note", QString(CCookie::MAX_BYTES - 5 - size, 'x'));
    };
    // The full store has to be the last case, because the check of the sound switch after the loop
    // relies on it.
    const std::tuple<const char*, std::function<void()>, CGameNetworkDef::Kind, QString> cases[] = {
        {"a pasted page", [] {}, NETWORK_WEB, "https://vesk.example/" + QString(70'000, 'a')},
        {"a long host", [] {}, NETWORK_CLIENT, QString(254, 'h') + ":9600"},
        {"a full store", fillStore, NETWORK_WEB, "https://vesk.example/other/"},
    };
    for (const auto& [what, beforeStart, kind, text] : cases) {
        // The store is filled between stop and start, so that the application finds it full when
        // it reads its settings.
        app.stop();
        beforeStart();
        app.start();
        // Taken only now, so that it includes the filling and shows just what the refused setting
        // would have changed.
        const QString stored = app.storedSettings().toText();
        pasteNetwork(app, kind, text);
        EXPECT_EQ(app.error(), "RImageMessageSettingsTooLong") << what;
        app.press("RImageButtonOk");
        EXPECT_EQ(app.screenName(), "GAME_SCREEN_NETWORK") << what;
        EXPECT_EQ(app.storedSettings().toText(), stored) << what;
    }

    // The store is still full, so even the small sound setting does not fit. The sound must then
    // stay on in the view as well as in the store.
    app.choose(ID_MENUITEM_PREFERENCE);
    app.toggle(EVENT_SOUND);
    EXPECT_EQ(app.error(), "RImageMessageSettingsTooLong");
    app.press("RImageButtonOk");
    EXPECT_FALSE(app.overlays().soundMuteView->visible());
    EXPECT_FALSE(app.storedSettings().findValue("mute"));
}

TEST_F(SettingsJourney, TheNetworkScreenShowsTheStoredChoiceAfterARestart)
{
    app.chooseNetwork(NETWORK_CLIENT, "127.0.0.1:100");
    app.start();
    app.choose(ID_MENUITEM_NETWORK);
    EXPECT_THAT(shownTexts(app.screen()), ElementsAre("127.0.0.1:100"));

    // The page of the other kind shows this machine's own address and port, not the stored remote
    // one.
    app.user().click(find<CSimpleRadioButton>(app.screen()));
    EXPECT_THAT(shownTexts(app.screen()), testing::UnorderedElementsAre("127.0.0.1", QString::number(app.port())));
}

TEST_F(SettingsJourney, CardBackSoundAndMusicAreKeptOverARestart)
{
    // Picks a card back but does not confirm it. That is left to the caller.
    const auto chooseBack = [&](int index) {
        app.choose(ID_MENUITEM_PREFERENCE);
        app.user().click(findAll<CSimpleRadioButton>(app.screen()).at(index));
    };
    chooseBack(3);
    app.toggle(EVENT_SOUND);
    app.toggle(EVENT_MUSIC);
    app.press("RImageButtonOk");

    // This second choice is left by the menu without OK and must not replace the first.
    chooseBack(1);
    app.choose(ID_MENUITEM_HOME);

    app.stop();
    // The card back is shared by all cards and outlives the application within this process.
    // Without the reset, the old value would pass the check even if nothing had been stored.
    CGamePlayingCardView::setShirtIndex(0);
    app.start();
    app.choose(ID_MENUITEM_PREFERENCE);
    // The pictures are numbered from 1, so index 3 is V04.
    EXPECT_EQ(CGamePlayingCardView().picture().name(), "RImageCardShirtV04") << "only OK takes a card back";
    EXPECT_TRUE(findAll<CSimpleRadioButton>(app.screen()).at(3)->checked());
    EXPECT_THAT(shownPictures(app.screen()).filter("Checkbox"),
                ElementsAre("RImageCheckboxAOff", "RImageCheckboxAOff"));
}

TEST_F(SettingsJourney, AWebApiWithCostsBringsPricesABalanceAndItsPage)
{
    CWebApiServer web;
    // One price for each variant, in the order throw-up, shift-up and the same two for couples.
    // With the balance of 100 seen below, shift-up is just affordable and the throw-up for
    // couples, at 101, just not.
    web.setCosts("5|100|101|200", "https://bank.example/top-up");
    app.chooseNetwork(NETWORK_WEB, web.baseUrl());
    // The prices arrive from the server some time after the choice, so the journey waits for the
    // first of them before it goes on.
    ASSERT_TRUE(waitUntil([&] { return app.client().costs.getCostGame(0) == 5; }));
    app.registerUser();

    app.choose(ID_MENUITEM_PROFILE);
    EXPECT_THAT(shownPictures(app.screen()), testing::IsSupersetOf({"RImageLabelBalance_EN", "100"}));
    app.click("RImageButtonBalance");
    EXPECT_THAT(world.browser.opened, ElementsAre("https://bank.example/top-up"));

    app.press("RImageButtonMainMenu");
    app.press("RImageButtonNewGame");
    app.press("RImageButtonCreateNewGame");
    EXPECT_FALSE(find<CSimpleButton>(app.screen(), "RImageButtonThrowUpCoupleVesk")->enabled());
    app.user().move(centreOf(find(app.screen(), "RImageButtonShiftUpVesk")));
    EXPECT_THAT(shownPictures(app.screen()), Contains("100"));

    // The pointer is still on the button when the screen changes, so no move away from it hides
    // the cost box. It has to go with its screen.
    app.click("RImageButtonShiftUpVesk");
    app.waitFor(app.screens().recruit);
    EXPECT_FALSE(find<CCostBox>(*app.screens().createGame)->visible()) << "it would be there at the next visit";
}

TEST_F(SettingsJourney, EachApplicationShowsTheCostsOfItsOwnServer)
{
    // A second application in the same process, which stays with the server without costs.
    CTestApp host(world);
    host.start();
    host.registerUser("zoe");
    CWebApiServer web;
    web.setCosts("5|100|101|200", "https://bank.example/top-up");
    app.chooseNetwork(NETWORK_WEB, web.baseUrl());
    // Waits until the prices have arrived in the first application. Checked earlier, the other one
    // would show none simply because none had come yet.
    ASSERT_TRUE(waitUntil([&] { return app.client().costs.getCostGame(3) == 200; }));

    host.choose(ID_MENUITEM_PROFILE);
    EXPECT_THAT(shownPictures(host.screen()), Not(Contains("RImageLabelBalance_EN")));
    EXPECT_FALSE(host.shows("RImageButtonBalance"));
    host.press("RImageButtonMainMenu");
    host.press("RImageButtonNewGame");
    host.press("RImageButtonCreateNewGame");
    // The first application's server asks 200 for this variant. Here it costs nothing, so it can
    // be chosen without a balance.
    EXPECT_TRUE(find<CSimpleButton>(host.screen(), "RImageButtonShiftUpCoupleVesk")->enabled());
}

} // namespace
} // namespace vesk
