/*
 * Runs one HTTP exchange from socket signals. start() checks the scheme, connectToServer() opens a
 * socket with a new parser, sendRequest() writes once the connection is ready, and readAnswer()
 * feeds the parser. onAnswered() either goes round again for a redirect or ends the exchange,
 * while giveUp() ends it with an error. Both ends set _ended and queue their signal.
 */
#include "LIB/CURLLoader.h"

#include <QSslSocket>

namespace vesk {

namespace {

/// What the loader takes from its connection at a time, and what the connection itself may hold unread.
constexpr qint64 READ_BLOCK = qint64{64} * 1024;

constexpr int HTTP_PORT = 80;
constexpr int HTTPS_PORT = 443;

QByteArray encode(const CURLLoader::Form& form)
{
    // Percent-encoding turns an "&" or "=" inside a name or value into %26 or %3D, so the bare
    // ones can only be separators.
    QByteArrayList fields;
    for (const auto& [name, value] : form)
        fields.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    return fields.join('&');
}

bool isHttp(const QUrl& url)
{
    return url.scheme() == u"http" || url.scheme() == u"https";
}

int portOf(const QUrl& url)
{
    return url.port(url.scheme() == u"https" ? HTTPS_PORT : HTTP_PORT);
}

/// The host as the Host header names it: with its port unless that is the scheme's own.
QByteArray hostHeader(const QUrl& url)
{
    // QUrl gives an IPv6 address without its brackets. They are put back here, as its colons would
    // otherwise run into the one before the port.
    QByteArray host = url.host(QUrl::FullyEncoded).toUtf8();
    if (host.contains(':'))
        host = '[' + host + ']';
    if (url.port() != -1 && url.port() != portOf(url.adjusted(QUrl::RemovePort)))
        host += ':' + QByteArray::number(url.port());
    return host;
}

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

} // namespace

CURLLoader::CURLLoader(qsizetype maxBodySize, QObject* parent)
    : QObject(parent)
    , _maxBodySize(maxBodySize)
{
    connect(&_deadline, &CTimer::tick, this,
            [this] { giveUp(QString("Nothing heard for %1 s").arg(std::chrono::seconds(SILENCE_LIMIT).count())); });
}

CURLLoader::~CURLLoader()
{
    // A result that is still queued is dropped too, because this object is the context of the
    // queued call.
    closeConnection();
}

void CURLLoader::get(const QUrl& url)
{
    start({"GET", url, {}, false});
}

void CURLLoader::post(const QUrl& url, const Form& form)
{
    start({"POST", url, encode(form), true});
}

void CURLLoader::start(Request request)
{
    _request = std::move(request);
    // No socket exists yet at this point, which closeConnection() allows for. The failure is
    // queued like any other and so arrives after get() or post() has returned.
    if (!isHttp(_request.url)) {
        giveUp("Not an http or https address");
        return;
    }
    connectToServer();
}

void CURLLoader::connectToServer()
{
    // After a redirect the previous address's socket is still here. Each address gets the full
    // silence limit and a parser with the full size bound.
    closeConnection();
    _deadline.startOver();
    _answer = std::make_unique<CHttpAnswer>(_maxBodySize);
    _socket = new QSslSocket(this);
    // Unread bytes wait in the system's buffers, which make the server wait in turn.
    _socket->setReadBufferSize(READ_BLOCK);
    connect(_socket, &QSslSocket::readyRead, this, &CURLLoader::readAnswer);
    connect(_socket, &QSslSocket::disconnected, this, &CURLLoader::onClosed);
    connect(_socket, &QSslSocket::errorOccurred, this, &CURLLoader::onSocketError);
    const QString host = _request.url.host();
    if (_request.url.scheme() == u"https") {
        connect(_socket, &QSslSocket::encrypted, this, &CURLLoader::sendRequest);
        _socket->connectToHostEncrypted(host, portOf(_request.url));
    } else {
        connect(_socket, &QSslSocket::connected, this, &CURLLoader::sendRequest);
        _socket->connectToHost(host, portOf(_request.url));
    }
}

void CURLLoader::sendRequest()
{
    QByteArray target = _request.url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    if (!target.startsWith('/'))
        target.prepend('/');
    QByteArray head = _request.method + ' ' + target + " HTTP/1.1\r\nHost: " + hostHeader(_request.url) + "\r\n";
    if (_request.method == "POST") {
        head += "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                QByteArray::number(_request.form.size()) + "\r\npragma: no-cache\r\n";
    }
    // Some hosts of pictures turn away a request that names no browser.
    head += "User-Agent: Mozilla/5.0\r\nConnection: close\r\n\r\n";
    _socket->write(head + (_request.method == "POST" ? _request.form : QByteArray()));
}

void CURLLoader::readAnswer()
{
    while (!_ended && _socket && _socket->bytesAvailable() > 0) {
        _deadline.startOver();
        switch (_answer->read(_socket->read(READ_BLOCK))) {
        case CHttpAnswer::Progress::Reading:
            break;
        case CHttpAnswer::Progress::Complete:
            return onAnswered();
        case CHttpAnswer::Progress::Failed:
            return giveUp(_answer->error());
        }
    }
}

void CURLLoader::onClosed()
{
    readAnswer();
    if (_ended || !_socket)
        return;
    if (_answer->close() == CHttpAnswer::Progress::Complete)
        onAnswered();
    else
        giveUp(_answer->error());
}

void CURLLoader::onSocketError()
{
    // The socket reports a close by the server as an error, yet it can be the regular end of an
    // answer.
    if (_socket->error() == QAbstractSocket::RemoteHostClosedError)
        return onClosed();
    const QString error = _socket->errorString();
    giveUp(_socket->error() == QAbstractSocket::SslHandshakeFailedError ? "SSL handshake failed: " + error : error);
}

void CURLLoader::onAnswered()
{
    const int status = _answer->status();
    const QByteArray location = _answer->header("location");
    const QUrl target = _request.url.resolved(QUrl::fromEncoded(location));
    // A redirect that may not be followed counts as the final answer, and completed() carries its
    // status, such as 302. With 307 and 308 the method and the form are kept. A POST that turns
    // into a GET stays bound to its origin.
    if (isRedirect(status) && !location.isEmpty() && mayFollow(target)) {
        // Five redirects are followed; the sixth ends the exchange.
        if (++_redirects > MAX_REDIRECTS)
            return giveUp("Too many redirects");
        // These ask the client to fetch what the server has made of the form.
        if (status == 303 || (_request.method == "POST" && (status == 301 || status == 302)))
            _request = {"GET", target, {}, _request.staysAtOrigin};
        else
            _request.url = target;
        return connectToServer();
    }
    _ended = true;
    _deadline.stop();
    closeConnection();
    // The body has to be taken before the parser that holds it goes.
    _body = _answer->takeBody();
    _answer.reset();
    QMetaObject::invokeMethod(
        this, [this, status] { Q_EMIT completed(status); }, Qt::QueuedConnection);
}

bool CURLLoader::mayFollow(const QUrl& target) const
{
    const QUrl& from = _request.url;
    if (!isHttp(target) || target.host().isEmpty())
        return false;
    if (_request.staysAtOrigin)
        return target.scheme() == from.scheme() && target.host() == from.host() && portOf(target) == portOf(from);
    return target.scheme() == u"https" || from.scheme() == u"http";
}

void CURLLoader::giveUp(const QString& error)
{
    // Only the first end counts; a later call changes nothing and emits nothing.
    if (std::exchange(_ended, true))
        return;
    _deadline.stop();
    // At once: an open connection keeps whatever the network brings.
    closeConnection();
    // Queued, so that a handler that destroys this loader runs when no code of the connection is on the stack.
    QMetaObject::invokeMethod(
        this, [this, error] { Q_EMIT failed(error); }, Qt::QueuedConnection);
    // Last, because `error` may refer to text inside the parser; the queued call holds its own
    // copy by now.
    _answer.reset();
}

void CURLLoader::closeConnection()
{
    if (!_socket)
        return;
    // Detached first, since abort() can emit disconnected() and would lead back into onClosed().
    // The socket is deleted later because this may run inside one of its own signals.
    _socket->disconnect(this);
    _socket->abort();
    std::exchange(_socket, nullptr)->deleteLater();
}

} // namespace vesk
