/*
 * Accepts loopback connections, gathers each request until it is whole, records it and hands it to
 * the handler. A request holds a guarded pointer to its socket, so `answer` can be called long
 * after `receive` has returned. Everything runs on Qt's signals, so an event loop has to turn for
 * requests to arrive.
 */
#include "support/web/CHttpServer.h"

#include <QUrl>

namespace vesk {

QMap<QString, QString> CHttpExchange::form() const
{
    QMap<QString, QString> fields;
    // Blanks are restored before the percent codes are decoded, so that an encoded plus survives:
    // "a+b%2Bc" becomes "a b+c". If a name occurs twice, the last value wins.
    for (const QString& field : QString(body).replace('+', ' ').split('&', Qt::SkipEmptyParts))
        fields.insert(field.section('=', 0, 0), QUrl::fromPercentEncoding(field.section('=', 1, 1).toUtf8()));
    return fields;
}

void CHttpExchange::answer(const QByteArray& content, int status) const
{
    // The pointer is null once the socket has been deleted; the answer is then dropped.
    if (!connection)
        return;
    connection->write(QString("HTTP/1.1 %1 -\r\nContent-Length: %2\r\n\r\n").arg(status).arg(content.size()).toUtf8() +
                      content);
    connection->flush();
}

CHttpServer::CHttpServer(Handler handler)
    : _handler(std::move(handler))
{
    if (!_socket.listen(QHostAddress::LocalHost))
        throw std::runtime_error(_socket.errorString().toStdString());
    QObject::connect(&_socket, &QTcpServer::newConnection, &_socket, [this] {
        // One signal may stand for several waiting connections, so they are taken until none is
        // left.
        while (QTcpSocket* connection = _socket.nextPendingConnection())
            QObject::connect(connection, &QTcpSocket::readyRead, connection,
                             [this, connection] { receive(*connection); });
    });
}

QString CHttpServer::url(const QString& path) const
{
    return QString("http://127.0.0.1:%1").arg(_socket.serverPort()) + path;
}

void CHttpServer::receive(QTcpSocket& connection)
{
    const QByteArray blankLine = "\r\n\r\n";
    // Peeking leaves the bytes in the socket, so an incomplete request is simply read again from
    // its start when more data arrives.
    const QByteArray bytes = connection.peek(connection.bytesAvailable());
    const qsizetype headSize = bytes.indexOf(blankLine);
    if (headSize < 0)
        return;

    QStringList lines = QString(bytes.first(headSize)).split("\r\n");
    const QString firstLine = lines.takeFirst();
    CHttpExchange exchange{firstLine.section(' ', 0, 0),
                           firstLine.section(' ', 1, 1),
                           {},
                           bytes.sliced(headSize + blankLine.size()),
                           &connection};
    for (const QString& line : lines)
        exchange.headers.insert(line.section(':', 0, 0).toLower(), line.section(':', 1).trimmed());
    // A request without this header counts as a length of 0 and is complete at the blank line.
    if (exchange.body.size() < exchange.headers.value("content-length").toLongLong())
        return;

    // Takes all that was peeked, body included, so a client must wait for its answer before it
    // sends another request on the same connection.
    connection.skip(bytes.size());
    // Recorded before the handler runs, which therefore finds the request in `exchanges()`
    // already.
    _exchanges.push_back(exchange);
    if (_handler)
        _handler(exchange);
}

} // namespace vesk
