#pragma once

#include "LIB/CHttpClient.h"
#include "PLATFORM/CTimer.h"

#include <QObject>
#include <QUrl>

#include <vector>

class QNetworkReply;

namespace vesk {

/// One exchange over http or https, with a bound on the answer's size and on its time. It ends with exactly one of its
/// two signals, never before get() or post() has returned; their handlers may destroy it. Destroying it sooner cancels
/// the exchange.
class CURLLoader : public QObject {
    Q_OBJECT

public:
    /// Names and values.
    using Form = std::vector<std::pair<QString, QString>>;

    /// Longer than the relay queue waits before it sends a request again, so that there a new exchange replaces one
    /// that hangs.
    static constexpr auto TIME_LIMIT = std::chrono::seconds(30);

    CURLLoader(CHttpClient& client, qsizetype maxBodySize, QObject* parent = nullptr);
    ~CURLLoader() override;

    void get(const QUrl& url);

    /// Follows a redirect only within the address's scheme, host and port, since the form can hold a sign-in key.
    void post(const QUrl& url, const Form& form);

Q_SIGNALS:
    /// The server has answered in full, with whatever status.
    void completed(const QByteArray& body, int status);
    void failed(const QString& error);

private:
    bool accepts(const QUrl& url);
    void watch(QNetworkReply* reply);
    void readBody();
    void giveUp(const QString& error);
    void finish();

    std::shared_ptr<QNetworkAccessManager> _manager;
    QNetworkReply* _reply = nullptr; ///< the manager's child
    qsizetype _maxBodySize;
    QByteArray _body;
    QString _refusal; ///< why the loader has ended the exchange itself
    CTimer _deadline{TIME_LIMIT, 1};
};

} // namespace vesk
