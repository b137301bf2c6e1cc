#pragma once

#include "LIB/CHttpAnswer.h"
#include "PLATFORM/CTimer.h"

#include <QObject>
#include <QUrl>

#include <memory>
#include <vector>

class QSslSocket;

namespace vesk {

/// One exchange over http or https, on a connection of its own, with a bound on the answer's size and on how long the
/// server may stay silent. It ends with exactly one of its two signals, never before get() or post() has returned;
/// their handlers may destroy it. Destroying it sooner cancels the exchange.
class CURLLoader : public QObject {
    Q_OBJECT

public:
    /// Names and values.
    using Form = std::vector<std::pair<QString, QString>>;

    /// A large answer over a slow line may take as long as it needs while it keeps coming; its size is bounded anyway.
    static constexpr auto SILENCE_LIMIT = std::chrono::seconds(30);
    static constexpr int MAX_REDIRECTS = 5;

    explicit CURLLoader(qsizetype maxBodySize, QObject* parent = nullptr);
    ~CURLLoader() override;

    /// Follows a redirect anywhere but from https to http.
    void get(const QUrl& url);

    /// Follows a redirect only within the address's scheme, host and port, since the form can hold a sign-in key.
    void post(const QUrl& url, const Form& form);

    /// The body of a completed answer, handed over once, so that its only copy is the taker's.
    QByteArray takeBody() { return std::exchange(_body, {}); }

Q_SIGNALS:
    /// The server has answered in full, with whatever status; the body waits in takeBody().
    void completed(int status);
    void failed(const QString& error);

private:
    struct Request {
        QByteArray method;
        QUrl url;
        QByteArray form;
        bool staysAtOrigin = false;
    };

    void start(Request request);
    void connectToServer();
    void sendRequest();
    void readAnswer();
    void onClosed();
    void onSocketError();
    void onAnswered();
    bool mayFollow(const QUrl& target) const;
    void giveUp(const QString& error);
    void closeConnection();

    qsizetype _maxBodySize;
    Request _request;
    int _redirects = 0;
    QSslSocket* _socket = nullptr;        ///< a child, one for each address that the exchange goes to
    std::unique_ptr<CHttpAnswer> _answer; ///< from the moment a connection is made until the answer has been read
    QByteArray _body;
    bool _ended = false;
    CTimer _deadline{SILENCE_LIMIT, 1}; ///< since the server was last heard
};

} // namespace vesk
