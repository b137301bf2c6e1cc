#pragma once

#include <QMap>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <deque>
#include <functional>

namespace vesk {

/// A request that a CHttpServer has received. It can be answered at once, later or never.
struct CHttpExchange {
    QString method;
    QString target;                 ///< the path with the query
    QMap<QString, QString> headers; ///< by their names in lower case
    QByteArray body;
    QPointer<QTcpSocket> connection;

    /// The body's fields, decoded as a web server does: a "+" is a blank.
    QMap<QString, QString> form() const;

    void answer(const QByteArray& content, int status = 200) const;
};

/// An HTTP server on loopback, on a port of the system's choice.
class CHttpServer {
public:
    using Handler = std::function<void(const CHttpExchange& exchange)>;

    /// Without a handler, requests wait until the test answers them.
    explicit CHttpServer(Handler handler = {});

    /// `path` begins with "/".
    QString url(const QString& path) const;

    /// All that it has received, in order.
    const std::deque<CHttpExchange>& exchanges() const { return _exchanges; }

private:
    void receive(QTcpSocket& connection);

    Handler _handler;
    std::deque<CHttpExchange> _exchanges;
    QTcpServer _socket;
};

} // namespace vesk
