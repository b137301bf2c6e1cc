#include "ENGINE/SERVER/TRANSPORT/CGameServerModelWebProxy.h"

#include "ENGINE/SERVER/RequestTable.h"
#include "ENGINE/SERVER/TRANSPORT/Limits.h"
#include "ENGINE/SERVER/TRANSPORT/WebEndpoints.h"
#include "PLATFORM/CClock.h"
#include "PLATFORM/CRandom.h"
#include "PLATFORM/Log.h"

#include <algorithm>

namespace vesk {

namespace {

/// A query that no cache has seen before.
QString freshQuery()
{
    return QString::number(CClock::instance().now().toMSecsSinceEpoch()) +
           QString::number(CRandom::instance().between(1, 1000));
}

/// Web servers often write their numbers as text.
int wholeNumber(const CJsonObject& json, CJsonObject::Key key)
{
    return json.findInteger(key).value_or(json.text(key).toInt());
}

/// The start of a body that is no reply, as the log can show it: a damaged one can still hold a sign-in key, or most of
/// one. A character takes four bytes at the most, so this decodes all that is shown, and a key that begins there.
QString forLog(QByteArrayView body)
{
    const QString start = QString::fromUtf8(body.first(std::min(body.size(), 4 * PEER_TEXT_LENGTH + 64)));
    return peerText(start, QString("%1 bytes").arg(body.size()));
}

} // namespace

void CGameServerModelWebProxy::init(const CRequest& request)
{
    if (!request.urlAPI) {
        response(CClientMessage::MSG_PONG, nullptr, request.frameID);
        return;
    }
    _urlAPI = *request.urlAPI;
    if (!_urlAPI.isEmpty() && !_urlAPI.endsWith('/'))
        _urlAPI += '/';
}

void CGameServerModelWebProxy::doOperation(const CRequest& request)
{
    const auto endpoint = std::ranges::find(webEndpoints(), request.msgID, &CWebEndpoint::msgID);
    Q_ASSERT(endpoint != webEndpoints().end());
    CURLLoader::Form form;
    for (const auto& field : endpoint->fields)
        form.emplace_back(field.name, requestValue(request, field.key));

    // The queue sends a frame again while its answer is late. A slow server is not a lost one: the exchange in flight
    // goes on, and the loader ends it once the server falls silent, so a frame never holds more than one connection.
    const Tag tag{request.frameID, request.replyID};
    auto& loader = _exchanges[tag.frameID];
    if (loader)
        return;
    loader = std::make_unique<CURLLoader>(MAX_REPLY_SIZE);
    connect(loader.get(), &CURLLoader::completed, this, [this, tag, exchange = loader.get()] {
        QByteArray body = exchange->takeBody();
        endExchange(tag.frameID);
        onLoaderCompleteEvent(tag, std::move(body));
    });
    connect(loader.get(), &CURLLoader::failed, this, [this, tag](const QString& error) {
        endExchange(tag.frameID);
        onLoaderIOErrorEvent(tag, error);
    });
    loader->post(_urlAPI + endpoint->path + '/' + QString::number(request.frameID) + ".json?" + freshQuery(), form);
}

void CGameServerModelWebProxy::endExchange(int frameID)
{
    const auto ended = _exchanges.find(frameID);
    ended->second.release()->deleteLater();
    _exchanges.erase(ended);
}

void CGameServerModelWebProxy::onLoaderCompleteEvent(const Tag& tag, QByteArray body)
{
    auto reply = CJsonObject::parseUtf8(body);
    if (!reply) {
        debugLog(QString("SERVER ERROR (MSG[%1]) ").arg(tag.msgID) + forLog(body));
        respondWithFailure(tag);
        return;
    }
    // From here on only what it parsed to is needed, and a large answer is not to be held twice over.
    body.clear();
    const int msgID = wholeNumber(*reply, "msgID");
    const auto errorMessage = reply->findText("errorMessage");
    const int errorID = wholeNumber(*reply, "errorID");
    response(msgID, reply->takeValue("result"), tag.frameID, errorMessage ? CJsonValue(*errorMessage) : nullptr,
             errorID);
}

void CGameServerModelWebProxy::onLoaderIOErrorEvent(const Tag& tag, const QString& error)
{
    debugLog(QString("MSG[%1] ").arg(tag.msgID) + error);
    respondWithFailure(tag);
}

void CGameServerModelWebProxy::respondWithFailure(const Tag& tag)
{
    post(failedExchange(tag.frameID));
}

} // namespace vesk
