#include "CMain.h"

#include "ENGINE/SERVER/CGameServerEngine.h"
#include "ENGINE/VIEW/CONTROLLER/CGameClientEngine.h"
#include "ENGINE/VIEW/FONTS/CFontArialBold16pt.h"
#include "ENGINE/VIEW/FONTS/CFontMistral24pt.h"
#include "ENGINE/VIEW/FONTS/CFontVerdana12pt.h"
#include "ENGINE/VIEW/TABLE/TablePictures.h"
#include "LIB/LANG.h"
#include "LIB/WIDGETS/CSplashScreen.h"
#include "PLATFORM/DEVICES/CDisplay.h"
#include "PLATFORM/DEVICES/CLifeCycle.h"

#include <QEvent>

namespace vesk {

std::unique_ptr<CGameEngine> CMain::gameServer(CPost postClientMessage)
{
    return std::make_unique<CGameServerEngine>(std::move(postClientMessage));
}

void CMain::commonPreInit()
{
    CFontMistral24pt::init();
    CFontVerdana12pt::init();
    CFontArialBold16pt::init();
    LANG::load(LANG::langID());
    registerTablePictures();
}

CMain::CMain(Options options)
    : _options(std::move(options))
    , _cookie(_options.dataFolder)
{
    _stage.setWindowTitle(LANG::getString("LANG_GAME_VESK"));
    _stage.root().add<CSplashScreen>();
    _stage.installEventFilter(this);
    connect(&_stage, &CStage::frame, this, &CMain::start, Qt::SingleShotConnection);
    CLifeCycle::instance().onExiting(this, [this] { exit(); });
    CLifeCycle::instance().onDeactivated(this, [this] { _cookie.flush(); });
}

CMain::~CMain()
{
    _stage.removeEventFilter(this);
}

bool CMain::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() == QEvent::Close)
        exit();
    return false;
}

void CMain::start()
{
    _server = std::make_unique<CServerHalf>(_options.mode, _options.makeServer,
                                            [this](CMessage reply) { _engineClient->parseMessage(std::move(reply)); });
    _stage.root().removeChildren();
    _engineClient = std::make_unique<CGameClientEngine>(
        _stage, _cookie, _options.dataFolder, [this](int msgID, int msgType, const std::optional<QString>& msg) {
            _server->postServerMessage({msgID, msgType, msg});
        });
    connect(_engineClient.get(), &CGameClientEngine::quit, this, _options.quit);
    _engineClient->client().requests.ping(_options.dataFolder);
    CDisplay::instance().keepAwake();
}

void CMain::exit()
{
    if (_engineClient)
        _engineClient->onApplicationExitEvent();
    else
        _options.quit();
}

} // namespace vesk
