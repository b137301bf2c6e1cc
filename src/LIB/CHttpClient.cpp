#include "LIB/CHttpClient.h"

#include <QNetworkAccessManager>

namespace vesk {

namespace {

constexpr long CONNECTIONS_PER_MANAGER = 6;

} // namespace

std::shared_ptr<QNetworkAccessManager> CHttpClient::lease()
{
    // A manager queues what its connections cannot take, so a few exchanges that hang would hold up all later ones.
    if (!_manager || _manager.use_count() > CONNECTIONS_PER_MANAGER)
        _manager = std::make_shared<QNetworkAccessManager>();
    return _manager;
}

} // namespace vesk
