#include "LIB/CURLLoader.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace vesk {

namespace {

QByteArray encode(const CURLLoader::Form& form)
{
    QByteArrayList fields;
    for (const auto& [name, value] : form)
        fields.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    return fields.join('&');
}

/// Qt reports an error status as an error too; those follow the errors of the network and of proxies in its list.
bool isAnswered(const QNetworkReply& reply)
{
    const bool broken = reply.error() != QNetworkReply::NoError && reply.error() < QNetworkReply::ContentAccessDenied;
    return !broken && reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
}

} // namespace

CURLLoader::CURLLoader(CHttpClient& client, qsizetype maxBodySize, QObject* parent)
    : QObject(parent)
    , _manager(client.lease())
    , _maxBodySize(maxBodySize)
{}

CURLLoader::~CURLLoader()
{
    if (_reply) {
        _reply->disconnect(this);
        _reply->abort();
        _reply->deleteLater();
    }
}

void CURLLoader::get(const QUrl& url)
{
    if (accepts(url))
        watch(_manager->get(QNetworkRequest(url)));
}

void CURLLoader::post(const QUrl& url, const Form& form)
{
    if (!accepts(url))
        return;
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    request.setRawHeader("pragma", "no-cache");
    watch(_manager->post(request, encode(form)));
}

bool CURLLoader::accepts(const QUrl& url)
{
    if (url.scheme() == u"http" || url.scheme() == u"https")
        return true;
    QMetaObject::invokeMethod(
        this, [this] { Q_EMIT failed("Not an http or https address"); }, Qt::QueuedConnection);
    return false;
}

void CURLLoader::watch(QNetworkReply* reply)
{
    _reply = reply;
    connect(reply, &QNetworkReply::metaDataChanged, this, &CURLLoader::readBody);
    connect(reply, &QNetworkReply::readyRead, this, &CURLLoader::readBody);
    // Queued, so that the reply's own code is off the stack when a handler destroys this loader.
    connect(reply, &QNetworkReply::finished, this, &CURLLoader::finish, Qt::QueuedConnection);
}

void CURLLoader::readBody()
{
    if (_tooLarge)
        return;
    const qint64 declared = _reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (declared <= _maxBodySize)
        _body += _reply->read(std::min(_reply->bytesAvailable(), qint64{_maxBodySize + 1 - _body.size()}));
    _tooLarge = declared > _maxBodySize || _body.size() > _maxBodySize;
    if (_tooLarge)
        QMetaObject::invokeMethod(_reply, &QNetworkReply::abort, Qt::QueuedConnection);
}

void CURLLoader::finish()
{
    if (_tooLarge)
        Q_EMIT failed(QString("The answer is larger than %1 bytes").arg(_maxBodySize));
    else if (isAnswered(*_reply))
        Q_EMIT completed(std::exchange(_body, {}), _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt());
    else
        Q_EMIT failed(_reply->errorString());
}

} // namespace vesk
