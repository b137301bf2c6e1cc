#include "LIB/CURLLoader.h"

#include "support/CManualClock.h"
#include "support/TestProcess.h"
#include "support/Testing.h"
#include "support/web/CHttpServer.h"

#include <QEventLoop>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QTimer>

namespace vesk {
namespace {

constexpr qsizetype MAX_BODY = 10;

/// One exchange, whose loader the handler of its signal destroys.
struct Load {
    explicit Load(const QString& url)
    {
        QObject::connect(loader.get(), &CURLLoader::completed, [this](const QByteArray& body, int status) {
            outcome = QString::number(status) + ' ' + body;
            loader.reset();
        });
        QObject::connect(loader.get(), &CURLLoader::failed, [this](const QString& error) {
            outcome = "failed: " + error;
            loader.reset();
        });
        loader->get(url);
        EXPECT_TRUE(loader) << "it ended inside get()";
    }

    CHttpClient client;
    std::unique_ptr<CURLLoader> loader = std::make_unique<CURLLoader>(client, MAX_BODY);
    QString outcome; ///< the status and the body, or the error
};

QString load(const QString& url)
{
    Load load(url);
    EXPECT_TRUE(waitUntil([&] { return !load.loader; }));
    return load.outcome;
}

TEST(CURLLoader, CompletesWithAnyWholeAnswerWithinItsBound)
{
    const struct {
        QByteArray answer;
        bool closes;
        const char* outcome;
    } cases[] = {
        {"200 OK\r\nContent-Length: 10\r\n\r\n0123456789", false, "200 0123456789"},
        {"404 Not Found\r\n\r\ngone", true, "404 gone"},
        {"200 OK\r\nContent-Length: 11\r\n\r\n", false, "failed: The answer is larger"},
        {"200 OK\r\n\r\n0123456789a", false, "failed: The answer is larger"},
        {"200 OK\r\nContent-Length: 10\r\n\r\n01234", true, "failed"},
        {"302 Found\r\nContent-Length: 0\r\nLocation: file:///dev/null\r\n\r\n", false, "302 "},
    };
    for (const auto& row : cases) {
        const CHttpServer server([&](const CHttpExchange& exchange) {
            exchange.connection->write("HTTP/1.1 " + row.answer);
            if (row.closes)
                exchange.connection->close();
        });
        EXPECT_THAT(load(server.url("/")).toStdString(), testing::StartsWith(row.outcome)) << row.answer.toStdString();
    }
}

TEST(CURLLoader, GivesUpOnAnAnswerThatTakesTooLong)
{
    for (const QByteArray start :
         {"", "HTTP/1.1 200 OK\r\nX-Endless: ", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n0"}) {
        CManualClock clock;
        const CHttpServer server([&](const CHttpExchange& exchange) { exchange.connection->write(start); });
        Load load(server.url("/"));
        ASSERT_TRUE(waitUntil([&] { return !server.exchanges().empty(); }));
        clock.advance(CURLLoader::TIME_LIMIT - 1ms);
        QEventLoop settling;
        QTimer::singleShot(100ms, &settling, &QEventLoop::quit);
        settling.exec();
        EXPECT_TRUE(load.loader) << start.toStdString();
        clock.advance(1ms);
        EXPECT_TRUE(waitUntil([&] { return !load.loader; }));
        EXPECT_EQ(load.outcome, "failed: No answer within 30 s") << start.toStdString();
    }
}

TEST(CURLLoader, SpeaksOnlyHttp)
{
    for (const char* url : {"file:///dev/null", "data:,text", "qrc:/", "relative"})
        EXPECT_EQ(load(url), "failed: Not an http or https address");
}

TEST(CURLLoader, TrustsOnlyAKnownCertificate)
{
    QProcess openssl;
    openssl.startCommand("openssl req -x509 -newkey rsa:2048 -nodes -keyout - -subj /CN=test "
                         "-addext subjectAltName=IP:127.0.0.1");
    ASSERT_TRUE(openssl.waitForFinished());
    const QByteArray pem = openssl.readAllStandardOutput();

    QSslConfiguration identity = QSslConfiguration::defaultConfiguration();
    identity.setLocalCertificate(QSslCertificate(pem));
    identity.setPrivateKey(QSslKey(pem, QSsl::Rsa));
    QSslServer server;
    server.setSslConfiguration(identity);
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QObject::connect(&server, &QSslServer::pendingConnectionAvailable, [&] {
        QTcpSocket* connection = server.nextPendingConnection();
        QObject::connect(connection, &QTcpSocket::readyRead,
                         [connection] { connection->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi"); });
    });
    const QString url = QString("https://127.0.0.1:%1/").arg(server.serverPort());
    EXPECT_THAT(load(url).toStdString(), testing::StartsWith("failed: SSL handshake failed"));

    QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
    trusting.addCaCertificate(identity.localCertificate());
    QSslConfiguration::setDefaultConfiguration(trusting);
    EXPECT_EQ(load(url), "200 hi");
}

} // namespace
} // namespace vesk
