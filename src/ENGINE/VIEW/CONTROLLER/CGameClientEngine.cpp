#include "ENGINE/VIEW/CONTROLLER/CGameClientEngine.h"

#include "ENGINE/VIEW/CONTROLLER/ApplicationTitle.h"
#include "PLATFORM/Memory.h"

#include <QThreadPool>

namespace vesk {

namespace {

using enum CClientMessage::ID;

constexpr auto EXIT_DELAY = std::chrono::seconds(1);

} // namespace

CGameClientEngine::CGameClientEngine(CStage& stage, CCookie& cookie, const QString& dataFolder, CPost postServerMessage)
    : _postServerMessage(std::move(postServerMessage))
    , _client(stage, cookie, dataFolder,
              [this](int msgID, int msgType, const std::optional<QString>& msg) {
                  postMessage({msgID, msgType, msg});
              })
    , _preferences(_client.view, _client.settings, _client.music)
    , _connection(_client.view, _client.settings, _client.auth, _client.requests, _client.costs, _client.avatars,
                  _client.dataFolder)
    , _account(_client.view, _client.auth, _client.polls, _client.requests)
    , _lobby(_client.view, _client.auth, _client.polls.games, _client.requests, _client.game, _client.stage)
    , _play(_client.view, _client.auth, _client.polls.games.snapshot, _client.polls.rating, _client.requests,
            _client.game)
    , _chat(_client.overlays, _client.polls.chat, _client.requests, _client.auth)
    , _failures(_client.view, _client.auth, _client.polls, _client.requests, _lobby)
{
    for (CGameScreenObject* screen : _client.screens.objects())
        connect(screen, &CComponent::changed, this, [this, screen] { onGameScreenChangeEvent(*screen); });
    connect(_client.overlays.topMenu, &CComponent::changed, this, &CGameClientEngine::onTopMenuChangeEvent);
    connect(_client.overlays.dialogExit, &CComponent::changed, this, &CGameClientEngine::onDialogExitChangeEvent);
    connect(&stage, &CStage::frame, this, [this] { _client.flow.animateFadeChangeGameScreens(); });
    _client.view.open(_client.screens.welcome);
}

void CGameClientEngine::setReady(bool ready)
{
    // Set before connecting, whose own pong can arrive inside the call.
    if (!ready || std::exchange(_ready, true))
        return;
    setApplicationTitle(_client.stage);
    _connection.connect();
    _client.screens.welcome->setReady(true);
    _client.overlays.setMenuItemEnabled(CGameDef::ID_MENUITEM_HOME, true);
}

void CGameClientEngine::parseMessage(const CMessage& message)
{
    parseMessage(CMessage(message));
}

void CGameClientEngine::parseMessage(CMessage&& message)
{
    switch (message.msgID) {
    case MSG_AUTH_RESPONSE:
        return _client.auth.parseAuthResponse(message);
    case MSG_SERVER_ERROR:
        return _failures.onServerError();
    case MSG_SERVER_UNAVAILABLE:
        return _failures.onServerUnavailable();
    default:
        if (message.isJson()) {
            const bool isLarge = message.msg && message.msg->size() * qsizetype{sizeof(QChar)} >= WORTH_GIVING_BACK;
            onReply(message.msgID, std::move(message.msg).value_or(QString()));
            // What a large reply took is free again, and the C library would keep it for the rest of the run. Giving
            // it back takes a while, which the window does not wait for.
            if (isLarge)
                QThreadPool::globalInstance()->start(giveBackFreeMemory);
        }
        if (message.msgID == MSG_PONG)
            setReady(true);
    }
}

void CGameClientEngine::postMessage(const CMessage& message)
{
    if (!_exiting)
        _postServerMessage(message.msgID, message.msgType, message.msg);
}

void CGameClientEngine::onApplicationExitEvent()
{
    if (_exiting)
        return;
    _client.stage.hide();
    _client.music.stop();
    if (!_ready) {
        Q_EMIT quit();
        return;
    }

    const CGamePolls& polls = _client.polls.games;
    _client.requests.cleanup();
    if (polls.snapshot.running() || polls.availableGames.running())
        _client.requests.leaveAllGames();
    if (polls.newGame.running())
        _client.requests.removeGame();
    // Nothing more is sent: neither a poll nor a clean-up, which would drop these last requests from a relay's queue.
    _exiting = true;
    CTimer::singleShot(EXIT_DELAY, this, [this] { Q_EMIT quit(); });
}

void CGameClientEngine::onReply(int msgID, QString text)
{
    auto reply = CJsonObject::parse(std::move(text));
    if (!reply)
        return;
    // Only a few members of the costs are read, so they are read where the reply keeps them.
    if (msgID == MSG_COST_GAMES)
        return _connection.doSetCostGames(reply->findUtf8("result").value_or(QByteArrayView()));
    const std::optional<QString> result = reply->findText("result");
    // Neither the text nor what it parsed to stays beside a large result while that is handled.
    reply.reset();
    onResult(msgID, result);
}

void CGameClientEngine::onResult(int msgID, const std::optional<QString>& result)
{
    const QString text = result.value_or(QString());
    switch (msgID) {
    case MSG_PONG:
        return _connection.doAvatarsNPC(text);
    case MSG_CREATED_GAME:
        return _lobby.onCreatedGame(text);
    case MSG_LIST_OWNER_INVITING_GAMES:
    case MSG_INVITED_PLAYER:
    case MSG_REMOVED_PLAYER:
        return _lobby.onPolledNewGame(text);
    case MSG_STARTED_GAME:
    case MSG_RESTORED_GAME:
        return _lobby.onStartedGame(text);
    case MSG_LIST_AVAILABLE_GAMES:
        return _lobby.onListAvailableGames(text);
    case MSG_LIST_SAVING_GAMES:
        return _lobby.onListSavingGames(text);
    case MSG_GAME_SNAPSHOT:
        return _play.onGameSnapshot(text);
    case MSG_LIST_RATINGS:
        return _play.onRatingList(result);
    case MSG_CHAT_MESSAGES:
        return _chat.onChatMessages(text);
    default:
        return;
    }
}

} // namespace vesk
