/*
 * Runs the loader against local servers that send raw HTTP bytes, and compares one text per
 * exchange: the status with the body, or the error. Load starts the request, and its signal
 * handlers record the outcome and destroy the loader; load() runs the event loop until that has
 * happened. The tests cover framing, redirects, size bounds, silence, address schemes and
 * certificates. Those about silence move a manual clock instead of waiting.
 */
#include "LIB/CURLLoader.h"

#include "support/CManualClock.h"
#include "support/TestProcess.h"
#include "support/Testing.h"
#include "support/web/CHttpServer.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>

namespace vesk {
namespace {

constexpr qsizetype MAX_BODY = 10;

/// One exchange, whose loader the handler of its signal destroys.
struct Load {
    explicit Load(const QString& url, qsizetype maxBody = MAX_BODY)
        : loader(std::make_unique<CURLLoader>(maxBody))
    {
        QObject::connect(loader.get(), &CURLLoader::completed, [this](int status) {
            // The body has to be taken before reset() destroys the loader. That happens while the
            // signal is still being emitted, so the loader may not touch its members afterwards.
            outcome = QString::number(status) + ' ' + loader->takeBody();
            loader.reset();
        });
        QObject::connect(loader.get(), &CURLLoader::failed, [this](const QString& error) {
            outcome = "failed: " + error;
            loader.reset();
        });
        loader->get(url);
        EXPECT_TRUE(loader) << "it ended inside get()";
    }

    std::unique_ptr<CURLLoader> loader;
    QString outcome; ///< the status and the body, or the error
};

QString load(const QString& url, qsizetype maxBody = MAX_BODY)
{
    Load load(url, maxBody);
    EXPECT_TRUE(waitUntil([&] { return !load.loader; }));
    return load.outcome;
}

TEST(CURLLoader, CompletesWithAnyWholeAnswerWithinItsBound)
{
    // Where closes is false, the loader must settle the matter from the bytes alone.
    // Content-Length 11 is refused from the head, before any body; without a length the eleventh
    // byte does it. Ten promised bytes with five sent fail at the close, and a redirect to a file
    // address is handed back as a plain 302.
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

TEST(CURLLoader, ReadsEveryFramingOfAnAnswer)
{
    // The bound is 10 bytes here too, so chunks of 8 and 3 fail together though each fits alone. A
    // chunk extension, a space after the size and a trailer are skipped, as is an interim 100. A
    // chunk of size 4 followed by a fifth byte is damaged, and a close without the zero chunk is
    // no proper end.
    const std::pair<QByteArray, const char*> cases[] = {
        {"100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi", "200 hi"},
        {"200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4;x=y\r\n0123\r\n6 \r\n456789\r\n0\r\nX-Trailer: t\r\n\r\n",
         "200 0123456789"},
        {"200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\n0123\r\n", "failed: The connection closed before"},
        {"200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\n01234\r\n0\r\n\r\n", "failed: A damaged chunk"},
        {"200 OK\r\nTransfer-Encoding: chunked\r\n\r\n8\r\n01234567\r\n3\r\n890\r\n", "failed: The answer is larger"},
        {"204 No Content\r\n\r\n", "204 "},
        {"200 OK\r\nContent-Length: -1\r\n\r\n", "failed: Not an HTTP answer"},
    };
    for (const auto& [answer, outcome] : cases) {
        const CHttpServer server([&](const CHttpExchange& exchange) {
            exchange.connection->write("HTTP/1.1 " + answer);
            exchange.connection->close();
        });
        EXPECT_THAT(load(server.url("/")).toStdString(), testing::StartsWith(outcome)) << answer.toStdString();
    }
}

TEST(CURLLoader, NamesItsHostAndFollowsAFetchToAnotherAddress)
{
    const CHttpServer there([](const CHttpExchange& exchange) { exchange.answer("there"); });
    const CHttpServer here([&](const CHttpExchange& exchange) {
        exchange.connection->write(
            "HTTP/1.1 301 Moved\r\nContent-Length: 0\r\nLocation: " + there.url("/b?c").toUtf8() + "\r\n\r\n");
    });
    EXPECT_EQ(load(here.url("/a")), "200 there");
    ASSERT_EQ(here.exchanges().size(), 1);
    EXPECT_EQ(here.exchanges().front().method, "GET");
    // authority() includes the port, which the Host header must carry when it is not the scheme's
    // default.
    EXPECT_EQ(here.exchanges().front().headers.value("host"), QUrl(here.url("/")).authority());
    ASSERT_EQ(there.exchanges().size(), 1);
    EXPECT_EQ(there.exchanges().front().target, "/b?c");
}

TEST(CURLLoader, StopsAtOnceAtAnAnswerBeyondItsBounds)
{
    constexpr qsizetype BOUND = qsizetype{1} << 20;
    constexpr qint64 FLOOD = qint64{50} << 20;
    // 64 KiB is 10000 in hexadecimal, the chunk size written in the first row. The letter a is
    // itself a hexadecimal digit, so the fourth row sends an endless chunk size.
    const QByteArray block(qsizetype{64} << 10, 'a');
    const QByteArray chunked = "200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    const QByteArray larger = "The answer is larger than 1048576 bytes";
    // Forty digits overflow a 64-bit size and count as damage, while thirteen make a valid number,
    // 2^52 - 1, that is merely beyond the bound. Repeated interim answers run into the limit for
    // the head, so they cannot go on for ever.
    const struct {
        QByteArray head;
        QByteArray flood; ///< sent again and again
        QByteArray error;
    } cases[] = {
        {chunked, "10000\r\n" + block + "\r\n", larger},
        {chunked + QByteArray(40, 'f') + "\r\n", block, "A damaged chunk in the answer"},
        {chunked + "fffffffffffff\r\n", block, larger},
        {chunked, block, "A damaged chunk in the answer"},
        {"200 OK\r\n\r\n", block, larger},
        {"200 OK\r\nContent-Length: 1000000000000\r\n\r\n", block, larger},
        {"200 OK\r\nX-Endless: ", block, "The answer's head is too long"},
        {"200 OK\r\n", QByteArray("X-Line: a\r\n").repeated(1000), "The answer has too many header lines"},
        {"100 Continue\r\n\r\n", QByteArray("HTTP/1.1 100 Continue\r\n\r\n").repeated(1000),
         "The answer's head is too long"},
    };
    for (const auto& row : cases) {
        qint64 sent = 0;
        qint64 taken = 0; ///< by the system, for the loader
        const CHttpServer server([&](const CHttpExchange& exchange) {
            QTcpSocket& connection = *exchange.connection;
            const auto pour = [&] {
                // Writes only while less than one flood block waits in the socket, so the 50 MiB
                // are not queued at once and bytesWritten follows what the system takes.
                while (connection.isWritable() && connection.bytesToWrite() < row.flood.size() && sent < FLOOD)
                    sent += std::max(connection.write(row.flood), qint64{0});
            };
            // pour is copied, because the handler that owns it has returned by the time
            // bytesWritten arrives.
            QObject::connect(&connection, &QTcpSocket::bytesWritten, &connection, [&, pour](qint64 bytes) {
                taken += bytes;
                pour();
            });
            connection.write("HTTP/1.1 " + row.head);
            pour();
        });
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(load(server.url("/"), BOUND), "failed: " + row.error) << row.head.toStdString();
        EXPECT_LT(clock.elapsed(), 5000) << row.head.toStdString();
        // Beyond the bound, only what the system's buffers hold on both sides of the connection.
        EXPECT_LT(taken, BOUND + (qint64{8} << 20)) << row.head.toStdString();
    }
}

TEST(CURLLoader, GivesUpOnAServerThatFallsSilent)
{
    // Silence before the first byte, in the middle of the head and in the middle of the body.
    for (const QByteArray start :
         {"", "HTTP/1.1 200 OK\r\nX-Endless: ", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n0"}) {
        CManualClock clock;
        const CHttpServer server([&](const CHttpExchange& exchange) { exchange.connection->write(start); });
        Load load(server.url("/"));
        ASSERT_TRUE(waitUntil([&] { return !server.exchanges().empty(); }));
        // Real time for the bytes to arrive before the manual clock moves; arriving later, they
        // would start the silence anew.
        runEventsFor(50ms);
        clock.advance(CURLLoader::SILENCE_LIMIT - 1ms);
        runEventsFor(50ms);
        EXPECT_TRUE(load.loader) << start.toStdString();
        clock.advance(1ms);
        EXPECT_TRUE(waitUntil([&] { return !load.loader; }));
        EXPECT_EQ(load.outcome, "failed: Nothing heard for 30 s") << start.toStdString();
    }
}

TEST(CURLLoader, TakesAnAnswerThatKeepsComingHoweverLongItTakes)
{
    // 300,000 bytes at 10,000 a second make 30 steps. The clock moves before each write, so it has
    // reached 30 s, the whole silence limit, with the last 10,000 bytes still unsent; only a limit
    // counted from the latest bytes lets this pass.
    constexpr qsizetype SIZE = 300'000;
    constexpr qsizetype PER_SECOND = 10'000;
    CManualClock clock;
    const CHttpServer server([&](const CHttpExchange& exchange) {
        exchange.connection->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(SIZE) + "\r\n\r\n");
    });
    Load load(server.url("/"), SIZE);
    ASSERT_TRUE(waitUntil([&] { return !server.exchanges().empty(); }));
    for (qsizetype sent = 0; sent < SIZE && load.loader; sent += PER_SECOND) {
        runEventsFor(50ms);
        clock.advance(1s);
        server.exchanges().front().connection->write(QByteArray(PER_SECOND, 'a'));
    }
    EXPECT_TRUE(waitUntil([&] { return !load.loader; }));
    EXPECT_EQ(load.outcome, "200 " + QString(SIZE, 'a'));
}

TEST(CURLLoader, SpeaksOnlyHttp)
{
    for (const char* url : {"file:///dev/null", "data:,text", "qrc:/", "relative"})
        EXPECT_EQ(load(url), "failed: Not an http or https address");
}

TEST(CURLLoader, TrustsOnlyAKnownCertificate)
{
    QProcess openssl;
    // Key and certificate both go to standard output, so one text serves both parsers below. The
    // IP address is added as an alternative name because the client compares the certificate with
    // the host in the URL.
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
    // The default configuration holds for the whole process, so the load that must fail comes
    // before this.
    QSslConfiguration::setDefaultConfiguration(trusting);
    EXPECT_EQ(load(url), "200 hi");
}

} // namespace
} // namespace vesk
