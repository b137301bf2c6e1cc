#pragma once

#include "ENGINE/SERVER/TRANSPORT/CGameLANServerEngineConnectItem.h"
#include "ENGINE/SERVER/TRANSPORT/CLanAddress.h"
#include "PLATFORM/CTimer.h"

#include <QTcpServer>
#include <QTimer>

#include <functional>
#include <list>

namespace vesk {

/// The LAN host: it serves the application's own client from the local database, and accepts guests while it listens.
class CGameLANServerEngine : public CGameServerEngineCustom {
    Q_OBJECT

public:
    CGameLANServerEngine(CPost postClientMessage, CLocalStore& store);

    void parseMessage(const CMessage& message) override;
    void postMessage(const CMessage& message) override;

private:
    void listen(const CLanAddress& address);
    void reportError(const QString& error);
    void onSocketConnectEvent();
    bool makeRoomFor(const QTcpSocket& newcomer);
    bool makeRoom(const std::function<bool(const CGameLANServerEngineConnectItem&)>& mayGo, const QString& bound);
    void letSilentGuestsGo();

    CPost _postClientMessage;
    CLocalStore& _store;
    QTcpServer _socket;
    CUnreadPool _unread;                                 ///< before the guests, which hold shares of it
    std::list<CGameLANServerEngineConnectItem> _clients; ///< they stay when the host stops listening
    QTimer _takeNewcomers;                               ///< without a delay, so that the guests are read in between
    CTimer _silenceCheck;                                ///< runs while there are guests
};

} // namespace vesk
