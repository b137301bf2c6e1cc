#pragma once

#include "CServerHalf.h"
#include "CStartFailureWindow.h"
#include "LIB/CCookie.h"
#include "PLATFORM/SCENE/CStage.h"

#include <QPointer>

namespace vesk {

class CGameClientEngine;

/// One running application: its window, its settings, and its two halves joined to each other. The window shows the
/// splash text until the halves are built, as soon as it is shown or at its first frame.
class CMain : public QObject {
public:
    struct Options {
        QString dataFolder;
        CServerHalf::Mode mode = CServerHalf::Mode::WORKER;
        /// Called when the application is to end, with the process's exit status. Destroying it then writes the
        /// settings and ends the server.
        std::function<void(int status)> quit;
        CServerHalf::Factory makeServer = gameServer;
    };

    static std::unique_ptr<CGameEngine> gameServer(CPost postClientMessage);

    /// Fills what all applications of a process share, in the language of LANG. Comes before the first of them.
    static void commonPreInit();

    /// Begins to decode the pictures of the first screen, so that they are ready when the window first draws it.
    static void decodeFirstPictures();

    explicit CMain(Options options);
    ~CMain() override;

    /// Hidden until its owner shows it.
    CStage& stage() { return _stage; }

    /// Null before the window is shown or has had its first frame.
    const CGameClientEngine* engineClient() const { return _engineClient.get(); }

    /// The window that says why the start has failed; null while nothing has.
    const CStartFailureWindow* startFailure() const { return _startFailure; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void start();
    /// Once the first screen has faded in.
    void settle();
    void exit();
    /// Shows the player why, and ends with EXIT_FAILURE once the window is closed.
    void fail(const CStartFailure& failure);

    Options _options;
    CCookie _cookie;
    CStage _stage;
    std::unique_ptr<CGameClientEngine> _engineClient;
    std::unique_ptr<CServerHalf> _server;
    bool _settled = false;
    QPointer<CStartFailureWindow> _startFailure;
    bool _failed = false;
};

} // namespace vesk
