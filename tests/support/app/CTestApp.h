#pragma once

#include "CMain.h"
#include "ENGINE/VIEW/CONTROLLER/CGameClientEngine.h"
#include "support/app/CServerTap.h"
#include "support/app/CTestWorld.h"
#include "support/scene/CSceneDriver.h"
#include "support/scene/Nodes.h"

#include <QTemporaryDir>

namespace vesk {

/// A whole application with a user in front of it: a real CMain in single-thread mode, with a data folder and a
/// loopback port of its own. Every step is taken by pointer and keys; one that cannot be taken throws, which fails the
/// test. While the user waits for a fade, time passes for all applications of the world.
class CTestApp {
public:
    static constexpr auto PASSWORD = "secret";
    static constexpr auto LOOPBACK = "127.0.0.1";

    /// It does not run until start().
    explicit CTestApp(CTestWorld& world);

    /// Runs it, in the language of LANG, until the welcome screen is ready. A second start finds the data of the first.
    void start();

    /// Makes it, with its window not yet shown and not a frame passed.
    void create();

    /// Whether it has built its halves.
    bool started() const { return _main && _main->engineClient() != nullptr; }

    /// Ends it as the process would after `quit`. Called on its own, it leaves no game.
    void stop();

    QString dataFolder() const { return _folder.path(); }

    /// The port on which it hosts, unless the network screen chooses another.
    int port() const { return _port; }

    /// The settings that are on disk.
    CJsonObject storedSettings() const { return CCookie(dataFolder()).cookie(); }

    /// Changes one on disk, for the next start.
    void storeSetting(CJsonObject::Key key, const CJsonValue& value) const { CCookie(dataFolder()).set(key, value); }

    /// Makes it the host on its own port again, from the next start.
    void resetNetwork() const;

    /// Whether it has asked the process to end.
    bool hasQuit() const { return _quit; }
    /// The status with which it has asked the process to end.
    std::optional<int> exitStatus() const { return _exitStatus; }

    CStage& stage() const { return _main->stage(); }
    /// The window that says why it could not start; null while there is none.
    const CStartFailureWindow* startFailure() const { return _main ? _main->startFailure() : nullptr; }
    CSceneDriver& user() { return *_user; }
    CServerTap& server() const { return *_server; }

    const CClientState& client() const { return _main->engineClient()->client(); }
    const CClientScreens& screens() const { return client().screens; }
    const CClientOverlays& overlays() const { return client().overlays; }

    /// The current screen.
    CGameScreenObject& screen() const { return *client().flow.current(); }
    QString screenName() const { return screen().objectName(); }

    /// The picture of the error box's message, such as "RImageMessageServerError"; empty while the box is hidden.
    QString error() const;

    /// Waits for the running change of screen to end.
    void settle();

    /// Waits until `screen` is current and takes input.
    void waitFor(const CGameScreenObject* screen);

    /// Whether the current screen shows a button of that name, such as "RImageButtonOk".
    bool shows(const QString& button) const;

    /// Clicks the button of that name that is on show, such as "RImageButtonOk"; the topmost if there are several.
    void click(const QString& button);

    /// Clicks it and settles.
    void press(const QString& button);

    /// Clicks the check box of the current screen that reports `eventID`.
    void toggle(int eventID);

    /// Types into the current screen's edit with that label, such as "RImageLabelLogin".
    void fill(const QString& label, const QString& text);

    void openTopMenu();

    /// Brings the top menu in, clicks an item, and settles.
    void choose(CGameDef::ID item);

    void closeWindow() const;

    // Short roads.

    /// From the welcome screen to the main menu, as a new user whose login and full name are `login`.
    void registerUser(const QString& login = "anna");

    /// From the sign-in screen.
    void signIn(const QString& login = "anna", const QString& password = PASSWORD);

    /// From the welcome screen and back to it. `address` is the port, "host:port" or the URL, as the kind asks.
    void chooseNetwork(CGameNetworkDef::Kind kind, const QString& address);
    void connectTo(const CTestApp& host);

    /// From the main menu to the recruit screen.
    void createGame(int gameType = CGameModel::GAME_THROWUP);

    /// On the recruit screen: accepts so many more candidates, from the page on show onwards.
    void acceptCandidates(int count);

    /// From the main menu to the game screen, against NPCs.
    void startGame(int gameType = CGameModel::GAME_THROWUP, int opponents = 1);

    /// From the main menu to the join screen.
    void openJoinScreen();

private:
    void require(const std::function<bool()>& condition, const QString& what);

    CTestWorld& _world;
    QTemporaryDir _folder;
    int _port;
    std::unique_ptr<CMain> _main;
    std::unique_ptr<CSceneDriver> _user;
    CServerTap* _server = nullptr;
    bool _quit = false;
    std::optional<int> _exitStatus;
};

} // namespace vesk
