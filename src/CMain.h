#pragma once

#include "CServerHalf.h"
#include "LIB/CCookie.h"
#include "PLATFORM/SCENE/CStage.h"

namespace vesk {

class CGameClientEngine;

/// One running application: its window, its settings, and its two halves joined to each other. The window shows the
/// splash text until its first frame, on which the halves are built.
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

    explicit CMain(Options options);
    ~CMain() override;

    /// Hidden until its owner shows it.
    CStage& stage() { return _stage; }

    /// Null before the first frame.
    const CGameClientEngine* engineClient() const { return _engineClient.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void start();
    void exit();

    Options _options;
    CCookie _cookie;
    CStage _stage;
    std::unique_ptr<CGameClientEngine> _engineClient;
    std::unique_ptr<CServerHalf> _server;
};

} // namespace vesk
