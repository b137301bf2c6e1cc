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
{
    connect(&_deadline, &CTimer::tick, this,
            [this] { giveUp(QString("No answer within %1 s").arg(std::chrono::seconds(TIME_LIMIT).count())); });
}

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
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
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
    _deadline.start();
}

void CURLLoader::readBody()
{
    if (!_refusal.isEmpty())
        return;
    const bool declaredTooLarge = _reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > _maxBodySize;
    if (!declaredTooLarge)
        _body += _reply->read(std::min(_reply->bytesAvailable(), qint64{_maxBodySize + 1 - _body.size()}));
    if (declaredTooLarge || _body.size() > _maxBodySize)
        giveUp(QString("The answer is larger than %1 bytes").arg(_maxBodySize));
}

void CURLLoader::giveUp(const QString& error)
{
    _refusal = error;
    _deadline.stop();
    // At once: until the reply is closed, it keeps whatever the network brings. Its queued finish reports the refusal.
    _reply->abort();
}

void CURLLoader::finish()
{
    _deadline.stop();
    if (!_refusal.isEmpty())
        Q_EMIT failed(_refusal);
    else if (isAnswered(*_reply))
        Q_EMIT completed(std::exchange(_body, {}), _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt());
    else
        Q_EMIT failed(_reply->errorString());
}

} // namespace vesk
