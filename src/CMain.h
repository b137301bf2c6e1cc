#pragma once

#include "CServerHalf.h"
#include "LIB/CCookie.h"
#include "PLATFORM/SCENE/CStage.h"

namespace vesk {

class CGameClientEngine;

/// One running application: its window, its settings, and its two halves joined to each other. The window shows the
/// splash text until the halves are built, as soon as it is shown or at its first frame.
class CMain : public QObject {
public:
    struct Options {
        QString dataFolder;
        CServerHalf::Mode mode = CServerHalf::Mode::WORKER;
        /// Called when the application is to end. Destroying it then writes the settings and ends the server.
        std::function<void()> quit;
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void start();
    /// Once the first screen has faded in.
    void settle();
    void exit();

    Options _options;
    CCookie _cookie;
    CStage _stage;
    std::unique_ptr<CGameClientEngine> _engineClient;
    std::unique_ptr<CServerHalf> _server;
    bool _settled = false;
};

} // namespace vesk
