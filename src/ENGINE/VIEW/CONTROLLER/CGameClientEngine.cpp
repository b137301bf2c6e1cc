/*
 * Carries messages between the server and the client's controls, and decides when the client
 * becomes ready and when it ends. An incoming message goes by its ID to the sign-in or the failure
 * control, or else its JSON is read and the result is handed on by the same ID. A reply above a
 * size bound is parsed on a pool thread, and what arrives meanwhile is queued behind it. The first
 * pong makes the client ready and starts the connection. Outgoing messages all pass through
 * postMessage, which lets nothing out once the exit has begun.
 */
#include "ENGINE/VIEW/CONTROLLER/CGameClientEngine.h"

#include "ENGINE/VIEW/CONTROLLER/ApplicationTitle.h"
#include "PLATFORM/Memory.h"

namespace vesk {

namespace {

using enum CClientMessage::ID;

constexpr auto EXIT_DELAY = std::chrono::seconds(1);

} // namespace

// The controls are handed parts of _client, so _client has to stay declared ahead of them: it is
// then built before them and destroyed after them.
CGameClientEngine::CGameClientEngine(CStage& stage, CCookie& cookie, const QString& dataFolder, CPost postServerMessage)
    : _postServerMessage(std::move(postServerMessage))
    , _client(stage, cookie, dataFolder,
              [this](int msgID, int msgType, const std::optional<QString>& msg) {
                  // Going through postMessage, and not straight to _postServerMessage, puts the
                  // client's own requests under the _exiting check too.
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
    // A large reply is read on a thread of its own, whose heap would keep what the reply took.
    mapLargeBlocksApart();
    // One handler serves every screen, so the screen that reports is captured and passed along
    // with the call.
    for (CGameScreenObject* screen : _client.screens.objects())
        connect(screen, &CComponent::changed, this, [this, screen] { onGameScreenChangeEvent(*screen); });
    connect(_client.overlays.topMenu, &CComponent::changed, this, &CGameClientEngine::onTopMenuChangeEvent);
    connect(_client.overlays.dialogExit, &CComponent::changed, this, &CGameClientEngine::onDialogExitChangeEvent);
    connect(&stage, &CStage::frame, this, [this] { _client.flow.animateFadeChangeGameScreens(); });
    // Opened after the connections are made, so that no report of the first screen is missed.
    _client.view.open(_client.screens.welcome);
}

// A call with false changes nothing, and only the first call with true gets past the check: later
// pongs find _ready already set.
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
    // The copy is a temporary, which selects the overload taking an rvalue; passing message itself
    // would call this function again without end.
    parseMessage(CMessage(message));
}

void CGameClientEngine::parseMessage(CMessage&& message)
{
    // Everything waits, sign-in answers and server errors included, so that none of them is
    // handled before the large reply that came first.
    if (_readingAside) {
        _waiting.push_back(std::move(message));
        return;
    }
    switch (message.msgID) {
    case MSG_AUTH_RESPONSE:
        return _client.auth.parseAuthResponse(message);
    case MSG_SERVER_ERROR:
        return _failures.onServerError();
    case MSG_SERVER_UNAVAILABLE:
        return _failures.onServerUnavailable();
    default:
        // The ID is still passed on without a body, because a pong counts even when it holds no
        // JSON.
        if (!message.isJson())
            return onReply(message.msgID, std::nullopt);
        QString text = std::move(message.msg).value_or(QString());
        // Reading one so large would hold the window up for several frames.
        if (text.size() * qsizetype{sizeof(QChar)} >= WORTH_GIVING_BACK)
            return readAside(message.msgID, std::move(text));
        // The bound is in bytes while size() counts UTF-16 units of two bytes each: a text of
        // 500,000 units is measured as 1,000,000.
        onReply(message.msgID, read(message.msgID, std::move(text)));
    }
}

void CGameClientEngine::postMessage(const CMessage& message)
{
    if (!_exiting)
        _postServerMessage(message.msgID, message.msgType, message.msg);
}

void CGameClientEngine::onApplicationExitEvent()
{
    // Once the last requests are out, another exit event must not run the clean-up again or start
    // a second timer.
    if (_exiting)
        return;
    _client.stage.hide();
    _client.music.stop();
    if (!_ready) {
        Q_EMIT quit();
        return;
    }

    const CGamePolls& polls = _client.polls.games;
    // The clean-up comes before the leave requests, which it would otherwise drop, and those come
    // before _exiting is set, after which postMessage sends nothing.
    _client.requests.cleanup();
    if (polls.snapshot.running() || polls.availableGames.running())
        _client.requests.leaveAllGames();
    if (polls.newGame.running())
        _client.requests.removeGame();
    // Nothing more is sent: neither a poll nor a clean-up, which would drop these last requests from a relay's queue.
    _exiting = true;
    CTimer::singleShot(EXIT_DELAY, this, [this] { Q_EMIT quit(); });
}

std::optional<CGameClientEngine::CRead> CGameClientEngine::read(int msgID, QString text)
{
    auto reply = CJsonObject::parse(std::move(text));
    if (!reply)
        return std::nullopt;
    // Only a few members of the costs are used, so they are read where the reply keeps them.
    if (msgID == MSG_COST_GAMES)
        return CRead{CCostTerms::read(reply->findUtf8("result").value_or(QByteArrayView())), std::nullopt};
    // A reply without a result still yields a CRead, with its result empty; onResult can thus tell
    // a missing result from an empty text.
    std::optional<QString> result = reply->findText("result");
    // A large list of pictures is sorted out here, and not where the window waits.
    if (msgID == MSG_PONG && result)
        result = CConnectionControl::usableAvatars(*result);
    return CRead{std::nullopt, std::move(result)};
}

void CGameClientEngine::readAside(int msgID, QString text)
{
    // Set before the task starts, so that the very next message is already queued.
    _readingAside = true;
    _reader.start([this, msgID, text = std::move(text)]() mutable {
        std::optional<CRead> reply = read(msgID, std::move(text));
        // The queued call runs on this object's own thread, so the worker never touches the
        // client's state. Qt drops the call if the object is destroyed first.
        QMetaObject::invokeMethod(
            this,
            [this, msgID, reply = std::move(reply)]() mutable {
                _readingAside = false;
                // The exchange moves the reply into a temporary that dies with this statement, so
                // this hold on its memory is gone before the free memory is given back.
                onReply(msgID, std::exchange(reply, std::nullopt));
                // What the reply took is free again, and the C library would keep it for the rest of the run.
                QThreadPool::globalInstance()->start(giveBackFreeMemory);
                // A waiting message can be large itself and set _readingAside again, which ends
                // the loop. With a small, a large and a small one waiting, the first is handled,
                // the second goes aside, and the third stays until that one is done.
                while (!_readingAside && !_waiting.empty()) {
                    CMessage next = std::move(_waiting.front());
                    _waiting.pop_front();
                    parseMessage(std::move(next));
                }
            },
            Qt::QueuedConnection);
    });
}

void CGameClientEngine::onReply(int msgID, const std::optional<CRead>& reply)
{
    if (reply && msgID == MSG_COST_GAMES)
        _connection.doSetCostGames(reply->terms);
    else if (reply)
        onResult(msgID, reply->result);
    // Comes after the result has been handled, so the avatars of the first pong are passed on
    // before the client connects.
    if (msgID == MSG_PONG)
        setReady(true);
}

void CGameClientEngine::onResult(int msgID, const std::optional<QString>& result)
{
    // Most handlers take a missing result as an empty text, which the lobby treats as a failed
    // create or start. The rating list gets the optional itself, and keeps its players when there
    // is no result.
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
