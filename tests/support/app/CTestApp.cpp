/*
 * Drives a complete application through its own scene, as a user would. `start` builds the CMain,
 * attaches the pointer and keyboard driver to its stage and lets world time pass until the welcome
 * screen is ready; the other steps rely on that. Actions look up what is on show and throw if it
 * is missing, and waits go through `require`, which throws when the world's time limit runs out.
 * The longer roads are chains of these steps, each starting from a certain screen.
 */
#include "support/app/CTestApp.h"

#include "LIB/WIDGETS/CSimpleCheckBox.h"
#include "LIB/WIDGETS/CSimpleRadioButton.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTcpServer>

namespace vesk {

namespace {

// Listening without naming a port lets the system pick one. The probe closes on return, which
// releases the number for the application.
int freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

} // namespace

CTestApp::CTestApp(CTestWorld& world)
    : _world(world)
    , _port(freePort())
{
    resetNetwork();
}

void CTestApp::resetNetwork() const
{
    storeSetting("networkID", CGameNetworkDef::NETWORK_SERVER);
    storeSetting("localAddress", LOOPBACK);
    storeSetting("localPort", _port);
}

void CTestApp::start()
{
    create();
    _user = std::make_unique<CSceneDriver>(stage());
    // The screens belong to the client engine, which does not exist until frames have passed, so
    // `screens()` must not be called before this wait is over.
    require([this] { return started(); }, "the first frame");
    waitFor(screens().welcome);
}

void CTestApp::create()
{
    // The previous CMain is destroyed before another is made on the same data folder. A status
    // left from the earlier run is dropped as well.
    stop();
    _quit = false;
    _exitStatus.reset();
    CMain::commonPreInit();
    _main = std::make_unique<CMain>(CMain::Options{
        .dataFolder = dataFolder(),
        .mode = CServerHalf::Mode::STANDALONE,
        .quit =
            [this](int status) {
                _quit = true;
                _exitStatus = status;
            },
        .makeServer =
            [this](const CPost& postClientMessage) {
                auto tap = std::make_unique<CServerTap>(postClientMessage);
                // CMain owns the tap; this is a borrowed pointer, which `stop` sets back to null.
                _server = tap.get();
                return tap;
            },
    });
}

void CTestApp::stop()
{
    // The driver was made for the stage of `_main`, so it has to go before it.
    _user.reset();
    _main.reset();
    _server = nullptr;
}

QString CTestApp::error() const
{
    if (!overlays().messageErrorBox->visible())
        return {};
    // Only the part of the picture's name before the first underscore is kept, so "A_B" gives "A".
    return shownPictures(*overlays().messageErrorBox).filter("RImageMessage").first().section('_', 0, 0);
}

void CTestApp::settle()
{
    require([this] { return !client().flow.changing(); }, "the end of the fade");
}

void CTestApp::waitFor(const CGameScreenObject* screen)
{
    require([&] { return client().flow.shows(screen) && !client().flow.changing(); }, screen->objectName());
}

bool CTestApp::shows(const QString& button) const
{
    return !findShown<CSimpleButton>(screen(), button).isEmpty();
}

void CTestApp::click(const QString& button)
{
    // Searches the whole stage, so that buttons of overlays are found too, whereas `shows` looks
    // at the current screen only. The last one found is the topmost.
    const auto shown = findShown<CSimpleButton>(stage().root(), button);
    if (shown.isEmpty())
        throw std::runtime_error((button + " is not on show on " + screenName()).toStdString());
    user().click(shown.last());
}

void CTestApp::press(const QString& button)
{
    click(button);
    settle();
}

void CTestApp::toggle(int eventID)
{
    const auto boxes = findShown<CSimpleCheckBox>(screen());
    const auto found = std::ranges::find(boxes, eventID, &CSimpleCheckBox::id);
    if (found == boxes.end())
        throw std::runtime_error("no such check box is on show on " + screenName().toStdString());
    user().click(*found);
}

void CTestApp::fill(const QString& label, const QString& text)
{
    user().fill(find<CSimpleEdit>(screen(), label), text);
}

void CTestApp::openTopMenu()
{
    const CGameSlideMenu& menu = *overlays().topMenu;
    require(
        [&] {
            // The condition is tested before each frame, so the pointer is put back at the top
            // edge until the menu has slid in fully.
            user().move({1, 1});
            return menu.y() == 0;
        },
        "the top menu");
}

void CTestApp::choose(CGameDef::ID item)
{
    openTopMenu();
    user().click(overlays().topMenu->getMenuItem(item));
    // One frame has to pass for the click to take effect; `settle` returns at once if no change of
    // screen is running yet.
    _world.run(CClock::FRAME);
    settle();
}

void CTestApp::closeWindow() const
{
    QCloseEvent close;
    QCoreApplication::sendEvent(&stage(), &close);
}

void CTestApp::registerUser(const QString& login)
{
    click("RImageButtonMainMenu");
    waitFor(screens().signUp);
    press("RImageButtonRegistration");
    fill("RImageLabelLogin", login);
    fill("RImageLabelPassword", PASSWORD);
    fill("RImageLabelFullName", login);
    // The next screen comes only after the server has replied. `press` could settle before the
    // change has begun, so this waits for the screen itself.
    click("RImageButtonRegistry");
    waitFor(screens().mainMenu);
}

void CTestApp::signIn(const QString& login, const QString& password)
{
    fill("RImageLabelLogin", login);
    fill("RImageLabelPassword", password);
    press("RImageButtonSignUp");
}

void CTestApp::chooseNetwork(CGameNetworkDef::Kind kind, const QString& address)
{
    const QStringList labels{"RImageLabelLocalPort", "RImageLabelRemoteAddress", "RImageLabelURLAPIRemoteWeb"};
    choose(CGameDef::ID_MENUITEM_NETWORK);
    // The kind serves as an index both into the radio buttons, in the order they are found, and
    // into the labels above.
    user().click(findAll<CSimpleRadioButton>(screen()).at(kind));
    fill(labels.at(kind), address);
    press("RImageButtonOk");
}

void CTestApp::connectTo(const CTestApp& host)
{
    chooseNetwork(CGameNetworkDef::NETWORK_CLIENT, QString("%1:%2").arg(LOOPBACK).arg(host.port()));
}

void CTestApp::createGame(int gameType)
{
    // Indexed by the game type, so the order must match its values; `at` stops on one outside the
    // list.
    const QStringList variants{"ThrowUp", "ShiftUp", "ThrowUpCouple", "ShiftUpCouple"};
    press("RImageButtonNewGame");
    press("RImageButtonCreateNewGame");
    click("RImageButton" + variants.at(gameType) + "Vesk");
    waitFor(screens().recruit);
}

void CTestApp::acceptCandidates(int count)
{
    const CGameScreenRecruit& recruit = *screens().recruit;
    // The screen comes back to the candidate seen last, who may stand on any page.
    while (shows("RImageButtonPrevA"))
        click("RImageButtonPrevA");
    for (int accepted = 0; accepted < count; ++accepted) {
        // Skips candidates who are already accepted, so that the click below does not undo one. It
        // ends at the last page, where there is no next button.
        while (recruit.checkedInvited() && shows("RImageButtonNextA"))
            click("RImageButtonNextA");
        toggle(CGameEngineEvent::EVENT_INVITED);
        // Without this wait the next round could still see the candidate as not accepted, and
        // click the same box again.
        require([&] { return recruit.checkedInvited(); }, "the candidate's acceptance");
    }
}

void CTestApp::startGame(int gameType, int opponents)
{
    createGame(gameType);
    acceptCandidates(opponents);
    click("RImageButtonGameA");
    waitFor(screens().game);
}

void CTestApp::openJoinScreen()
{
    press("RImageButtonNewGame");
    press("RImageButtonJoinToGame");
}

// The limit is the default of `runUntil`, 30 seconds on the world's clock, not in real time.
void CTestApp::require(const std::function<bool()>& condition, const QString& what)
{
    if (!_world.runUntil(condition))
        throw std::runtime_error(("waited in vain for " + what).toStdString());
}

} // namespace vesk
