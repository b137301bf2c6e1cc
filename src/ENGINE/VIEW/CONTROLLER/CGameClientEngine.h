#pragma once

#include "ENGINE/PROTOCOL/CGameEngine.h"
#include "ENGINE/VIEW/CONTROLLER/CAccountControl.h"
#include "ENGINE/VIEW/CONTROLLER/CChatControl.h"
#include "ENGINE/VIEW/CONTROLLER/CClientState.h"
#include "ENGINE/VIEW/CONTROLLER/CConnectionControl.h"
#include "ENGINE/VIEW/CONTROLLER/CFailureControl.h"
#include "ENGINE/VIEW/CONTROLLER/CLobbyControl.h"
#include "ENGINE/VIEW/CONTROLLER/CPlayControl.h"
#include "ENGINE/VIEW/CONTROLLER/CPreferenceControl.h"

#include <QThreadPool>

#include <deque>

namespace vesk {

/// The client's controller. Screens and overlays only report what has happened, and the server only answers; this
/// hands each report and each reply to the part whose job it is.
class CGameClientEngine : public CGameEngine {
    Q_OBJECT

public:
    static constexpr auto AUTHOR_WWW = "https://vesk.example/";

    /// Builds the screens on `stage` and fades the welcome screen in.
    CGameClientEngine(CStage& stage, CCookie& cookie, const QString& dataFolder, CPost postServerMessage);

    const CClientState& client() const { return _client; }

    void setReady(bool ready) override;
    void parseMessage(const CMessage& message) override;
    /// The same for a message that is handed over, whose text is freed as soon as it has been read.
    void parseMessage(CMessage&& message);
    void postMessage(const CMessage& message) override;

    /// Whether a large reply is being read apart from the window, and the messages after it wait.
    bool isReadingAside() const { return _readingAside; }

    /// Hides the window, leaves the user's games and quits a second later, when the server has heard of it; before the
    /// client is ready, it has no games and quits at once.
    void onApplicationExitEvent();

Q_SIGNALS:
    /// The application is to end now.
    void quit();

private:
    /// What the client takes from a reply: the costs' terms, or the result for any other.
    struct CRead {
        std::optional<CCostTerms> terms;
        std::optional<QString> result;
    };

    /// Nothing for a text that is no JSON object. Touches nothing of the client, so that it can run on another thread.
    static std::optional<CRead> read(int msgID, QString text);
    void readAside(int msgID, QString text);
    /// A pong makes the client ready even if it cannot be read.
    void onReply(int msgID, const std::optional<CRead>& reply);
    void onResult(int msgID, const std::optional<QString>& result);
    void onGameScreenChangeEvent(CGameScreenObject& screen);
    void onScreenReady(CGameScreenObject& screen);
    void onPlayerInfo(const CGameScreenObject& screen);
    void onMainMenu(const CGameScreenObject& screen);
    void onTopMenuChangeEvent();
    void onDialogExitChangeEvent();
    void goHome();

    CPost _postServerMessage;
    CClientState _client;
    CPreferenceControl _preferences;
    CConnectionControl _connection;
    CAccountControl _account;
    CLobbyControl _lobby;
    CPlayControl _play;
    CChatControl _chat;
    CFailureControl _failures;
    bool _ready = false;
    bool _exiting = false;
    /// What comes while a large reply is read aside, to be handled after it in the order in which it came.
    std::deque<CMessage> _waiting;
    bool _readingAside = false;
    /// Last, so that it is gone first: it waits for a reply that it is still reading.
    QThreadPool _reader;
};

} // namespace vesk
