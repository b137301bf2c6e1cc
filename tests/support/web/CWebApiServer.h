#pragma once

#include "ENGINE/SERVER/CGameServerEngineCustom.h"
#include "ENGINE/SERVER/LOCAL/CLocalStore.h"
#include "support/web/CHttpServer.h"

#include <QTemporaryDir>

namespace vesk {

/// A web API on loopback, which answers from a local model over a fresh database.
class CWebApiServer : private CGameServerEngineCustom {
public:
    CWebApiServer();
    ~CWebApiServer() override;

    /// What a client sets as its web server.
    QString baseUrl() const { return _http.url("/vesk/"); }

    /// The next request to `endpoint`, such as "signUp", is not carried out and gets an error page.
    void failNext(const QString& endpoint) { _failing.append(endpoint); }

    /// What the costs reply reports from now on: `costs` as in "5|10|15|20". Games stay free all the same.
    void setCosts(const QString& costs, const QString& balanceUrl);

private:
    void postMessage(const CMessage& message) override { _reply = message; }
    void serve(const CHttpExchange& exchange);
    CJsonObject replyBody() const;

    QTemporaryDir _folder;
    CLocalStore _store;
    CHttpServer _http{[this](const CHttpExchange& exchange) { serve(exchange); }};
    CMessage _reply;
    QStringList _failing;
    QString _costs;
    QString _balanceUrl;
};

} // namespace vesk
