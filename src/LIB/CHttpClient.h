#pragma once

#include <memory>

class QNetworkAccessManager;

namespace vesk {

/// The connections that one owner's URL loaders share. It costs nothing until the first exchange.
class CHttpClient {
public:
    /// The manager for one more exchange, which holds it until it ends.
    std::shared_ptr<QNetworkAccessManager> lease();

private:
    std::shared_ptr<QNetworkAccessManager> _manager;
};

} // namespace vesk
