/*
 * Queues what a server posts and hands it out in order of arrival, with the JSON payload parsed.
 * ask() posts a request and takes the oldest message in the queue, whatever its id, so earlier
 * notices must be taken with nextReply() first.
 */
#include "support/server/CServerLine.h"

#include "ENGINE/MODEL/Lists.h"
#include "LIB/CStringUtils.h"
#include "support/Testing.h"

namespace vesk {

bool CReply::ok() const
{
    // A flag counts as it stands; otherwise a missing result is treated as null, and so as a
    // failure.
    return json.findFlag("result").value_or(!json.findValue("result").value_or(nullptr).isNull());
}

QStringList CReply::list(QStringView separator) const
{
    return CStringUtils::split(text(), separator);
}

std::vector<CGameModel> CReply::games() const
{
    std::vector<CGameModel> games;
    for (const QString& snapshot : list(LIST_SEPARATOR))
        games.emplace_back().restoreFromJSON(snapshot);
    return games;
}

CGameModel CReply::game() const
{
    std::vector<CGameModel> all = games();
    return all.empty() ? CGameModel() : std::move(all.front());
}

CPost CServerLine::receiver()
{
    // The callback holds a pointer to this line, so the line must outlive the server that posts to
    // it.
    return [this](int msgID, int msgType, const std::optional<QString>& msg) {
        _replies.push_back({msgID, msgType, msg});
    };
}

void CServerLine::connect(CGameEngine& server)
{
    connect([&server](int msgID, int msgType, const std::optional<QString>& msg) {
        server.parseMessage({msgID, msgType, msg});
    });
}

CReply CServerLine::nextReply()
{
    // A server may answer inside the post, and then there is nothing to wait for.
    if (!hasReply() && !wait([this] { return hasReply(); })) {
        ADD_FAILURE() << "the server did not answer";
        return {};
    }
    CReply reply{_replies.front(), CJsonObject::parse(_replies.front().text()).value_or(CJsonObject())};
    _replies.pop_front();
    return reply;
}

CReply CServerLine::ask(const CMessage& request)
{
    post(request);
    CReply reply = nextReply();
    if (observer)
        observer(request, reply);
    return reply;
}

CReply CServerLine::ask(int msgID, const CJsonObject& payload)
{
    return ask({msgID, CTypeMessage::MSG_TYPE_JSON, payload.toText()});
}

CReply CServerLine::ping(const QString& folder)
{
    return ask({CServerMessage::MSG_PING, CTypeMessage::MSG_TYPE_STRING, folder});
}

} // namespace vesk
