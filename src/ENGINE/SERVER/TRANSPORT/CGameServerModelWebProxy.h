#pragma once

#include "ENGINE/SERVER/CGameServerModel.h"
#include "LIB/CURLLoader.h"

#include <unordered_map>

namespace vesk {

/// The server model of web mode: it posts each operation to the web API and hands the answer back as its reply.
class CGameServerModelWebProxy : public CGameServerModel {
    Q_OBJECT

public:
    using CGameServerModel::CGameServerModel;

    /// Takes the base URL from a request that carries one; any other is a ping, which is answered at once.
    void init(const CRequest& request) override;

    /// Cancels every exchange, whose frames nobody waits for any more: a server that trickles would otherwise hold a
    /// connection, and the buffer of its answer, for each.
    void abortExchanges() { _exchanges.clear(); }

protected:
    void doOperation(const CRequest& request) override;

private:
    /// What an exchange remembers of its request.
    struct Tag {
        int frameID;
        int msgID; ///< of the reply that is expected
    };

    void endExchange(int frameID);
    void onLoaderCompleteEvent(const Tag& tag, QByteArray body);
    void onLoaderIOErrorEvent(const Tag& tag, const QString& error);
    void respondWithFailure(const Tag& tag);

    QString _urlAPI;
    std::unordered_map<int, std::unique_ptr<CURLLoader>> _exchanges; ///< by frame id
};

} // namespace vesk
