#pragma once

#include "ENGINE/MODEL/CGameModel.h"
#include "ENGINE/PROTOCOL/CGameEngine.h"
#include "PLATFORM/CJsonObject.h"
#include "support/TestProcess.h"

#include <QStringList>

#include <deque>

namespace vesk {

/// A server's reply, with its payload read.
struct CReply {
    CMessage message;
    CJsonObject json;

    /// It has a result, and that is not false.
    bool ok() const;
    QString text() const { return json.text("result"); }
    QStringList list(QStringView separator) const;
    std::vector<CGameModel> games() const;
    /// The first of games(); without any, a game whose id is 0.
    CGameModel game() const;
    QString errorMessage() const { return json.text("errorMessage"); }
    int errorID() const { return json.integer("errorID"); }
};

/// The client's end of the road to a server, whatever lies between: it sends a request and waits for the answer.
///
///     CServerLine line;
///     CGameServerEngine server(line.receiver());
///     line.connect(server);
///     line.ping(folder);
class CServerLine {
public:
    CServerLine() = default;
    Q_DISABLE_COPY_MOVE(CServerLine)

    /// What the server is to post its replies to.
    CPost receiver();

    void connect(CPost postServerMessage) { _post = std::move(postServerMessage); }
    void connect(CGameEngine& server);

    /// Sends without waiting.
    void post(const CMessage& request) const { _post(request.msgID, request.msgType, request.msg); }

    /// The oldest reply or notice that was not taken yet. If none comes, the test fails and the message is empty.
    CReply nextReply();
    bool hasReply() const { return !_replies.empty(); }

    CReply ask(const CMessage& request);
    CReply ask(int msgID, const CJsonObject& payload);
    CReply ping(const QString& folder);

    /// Waits for a reply that did not arrive inside the post.
    std::function<bool(const std::function<bool()>& arrived)> wait = waitUntil;

    /// Sees every request that ask() had answered.
    std::function<void(const CMessage& request, const CReply& reply)> observer;

private:
    CPost _post;
    std::deque<CMessage> _replies;
};

} // namespace vesk
