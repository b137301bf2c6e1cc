/*
 * Drives one server half against a local HTTP server and checks both ends: the form posts that its
 * requests turn into, and the messages that reach its inbox. A test posts a request, fetches it on
 * the server's side with nextExchange(), answers it by hand and then takes the reply. Timeouts run
 * on a manual clock, so a test has to advance it itself, after letting the socket events be
 * handled. What goes wrong is also checked through the captured log.
 */
#include "ENGINE/SERVER/TRANSPORT/Peers.h"
#include "PLATFORM/Log.h"
#include "support/CLogCapture.h"
#include "support/CManualClock.h"
#include "support/web/CHttpServer.h"

namespace vesk {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

// Compared as a whole message, so the order of the keys in the text counts too.
const CMessage FAILURE{Reply::MSG_SERVER_ERROR, MSG_TYPE_JSON,
                       R"({"result":null,"errorMessage":"LANG_SERVER_MESSAGE","errorID":64})"};

using testing::IsEmpty;
using testing::StartsWith;

struct WebClient : testing::Test {
    // The address has no slash at its end, yet the targets are expected below /vesk/, so the
    // client has to add one.
    WebClient() { client.setServer(NETWORK_WEB, api.url("/vesk")); }

    // Waits for the first request not yet looked at. Call it once for each request expected: seen
    // then equals the number of requests so far, and a larger count on the server gives away one
    // that was not expected. Callers hold on to the reference while further requests come in, so
    // the server must not move its exchanges.
    const CHttpExchange& nextExchange()
    {
        EXPECT_TRUE(waitUntil([&] { return api.exchanges().size() > seen; }));
        return api.exchanges().at(seen++);
    }

    CManualClock clock;
    CLogCapture log;
    CHttpServer api;
    std::size_t seen = 0;
    // Declared last, so it is destroyed first, while the clock, the log and the server still
    // exist.
    CServerHalf client;
};

TEST_F(WebClient, PostsEachOperationToItsEndpoint)
{
    // One payload serves all the operations, so each form also shows which fields are left out.
    // The hid inside auth differs from the outer one, which tells the two apart in the checkAuth
    // row.
    const CJsonObject payload{{"hid", "k"},       {"auth", R"({"hid":"a"})"},
                              {"ownerID", 1},     {"userID", 2},
                              {"gameID", 3},      {"gameType", 1},
                              {"limit", 7},       {"card", 14},
                              {"login", "l"},     {"password", "p"},
                              {"fullName", "f"},  {"userName", "u"},
                              {"image", "a+b/="}, {"msg", "Я & ты"}};
    // Message ID, endpoint and exact form body, in which the order of the fields counts. Two rows
    // do not simply copy the payload: 20026 sends gameID 0 although the payload says 3, and 20032
    // sends the ownerID, 1, under the name userID. Text is percent-encoded as UTF-8, so a space
    // becomes %20 and + becomes %2B.
    const std::tuple<int, std::string, std::string> rows[] = {
        {20001, "checkAuth", "hid=a"},
        {20002, "logout", "hid=k&userID=2"},
        {20003, "signUp", "login=l&password=p"},
        {20004, "register", "login=l&password=p&name=f"},
        {20005, "createGame", "hid=k&ownerID=1&gameType=1"},
        {20006, "listInvitingGames", "hid=k&ownerID=1"},
        {20007, "invitePlayer", "hid=k&ownerID=1&gameID=3&userID=2"},
        {20008, "removePlayer", "hid=k&ownerID=1&gameID=3&userID=2"},
        {20009, "removeGame", "hid=k&ownerID=1&gameID=3"},
        {20010, "startGame", "hid=k&ownerID=1&gameID=3"},
        {20011, "gameSnapshot", "hid=k&userID=2&gameID=3"},
        {20012, "distributionCards", "hid=k&ownerID=1&gameID=3"},
        {20013, "requestCard", "hid=k&ownerID=1&gameID=3&userID=2"},
        {20014, "gameAttack", "hid=k&gameID=3&userID=2&card=14"},
        {20015, "attackNPC", "hid=k&ownerID=1&gameID=3&userID=2"},
        {20016, "defendNPC", "hid=k&ownerID=1&gameID=3&userID=2"},
        {20017, "gameDefend", "hid=k&gameID=3&userID=2&card=14"},
        {20018, "callShiftUp", "hid=k&gameID=3&userID=2&card=14"},
        {20021, "resetTrigger", "hid=k&gameID=3"},
        {20022, "ratingList", "hid=k&limit=7"},
        {20023, "listAvailableGames", "hid=k&userID=2"},
        {20024, "joinGame", "hid=k&gameID=3&userID=2"},
        {20025, "leftGame", "hid=k&userID=2&gameID=3"},
        {20026, "leftGame", "hid=k&userID=2&gameID=0"},
        {20028, "saveProfile", "hid=k&userID=2&image=a%2Bb%2F%3D&name=u"},
        {20029, "deleteProfile", "hid=k&userID=2"},
        {20031, "costGames", ""},
        {20032, "listSavingGames", "hid=k&userID=1"},
        {20033, "restoreGame", "hid=k&ownerID=1&gameID=3"},
        {20034, "sendMessage", "hid=k&userID=2&gameID=3&msg=%D0%AF%20%26%20%D1%82%D1%8B"},
        {20035, "chatMessages", "hid=k&gameID=3"},
    };
    // The time in milliseconds is followed directly by one to four more digits. Nothing in this
    // test advances the clock, so one pattern fits all the rows.
    const std::string query = "\\.json\\?" + std::to_string(clock.now().toMSecsSinceEpoch()) + "[0-9]{1,4}";
    for (const auto& [msgID, endpoint, form] : rows) {
        client.post(jsonRequest(msgID, payload));
        const CHttpExchange& exchange = nextExchange();
        // seen has already been raised by nextExchange(), so the first row expects
        // /vesk/checkAuth/1.json: requests are numbered from 1.
        EXPECT_THAT(exchange.target.toStdString(),
                    MatchesRegex(
                        std::string("/vesk/").append(endpoint).append("/").append(std::to_string(seen)).append(query)));
        EXPECT_EQ(exchange.body.toStdString(), form) << endpoint;
        EXPECT_EQ(exchange.method, "POST");
        EXPECT_EQ(exchange.headers["pragma"], "no-cache");
        EXPECT_EQ(exchange.headers["content-type"], "application/x-www-form-urlencoded");
        exchange.answer("{}");
        // Empties the inbox, and so makes sure that this exchange is over before the next row
        // posts.
        client.take();
    }
}

TEST_F(WebClient, HandsBackWhateverObjectTheApiAnswers)
{
    // The first two answers are accepted: msgID moves out of the text into the message, even when
    // it is written as a string, frameID is dropped, and missing fields are filled in with null
    // and 0. The status does not decide, as the 500 shows. The others fail because they are no
    // object or have no msgID.
    const std::tuple<QByteArray, int, CMessage> answers[] = {
        {R"({"errorID":40,"frameID":77,"msgID":10003,"errorMessage":"Я","result":{"a":[1]}})",
         200,
         {Reply::MSG_AUTH_RESPONSE, MSG_TYPE_JSON, R"({"result":{"a":[1]},"errorMessage":"Я","errorID":40})"}},
        {R"({"msgID":"10002","result":true})",
         500,
         {Reply::MSG_NONE, MSG_TYPE_JSON, R"({"result":true,"errorMessage":null,"errorID":0})"}},
        {"{}", 401, FAILURE},
        {"", 200, FAILURE},
        {"null", 200, FAILURE},
        {"[1]", 200, FAILURE},
        {"Warning: {hid:" + QByteArray(64, 'a') + "}", 200, FAILURE},
        {"\x1b]0;owned\x07\r\n<b>" + QByteArray(300, 'z'), 200, FAILURE},
    };
    for (const auto& [body, status, reply] : answers) {
        client.post(pollRequest(1));
        nextExchange().answer(body, status);
        EXPECT_THAT(client.take(), ElementsAre(reply)) << body.toStdString();
    }
    // Accepted answers log nothing, so eight answers leave six lines. The value after hid is
    // masked and control characters are escaped. The last body has 15 bytes before its z's, and
    // 241 of the z's are kept: the cut falls at 256 bytes, counted before escaping, out of 315.
    EXPECT_THAT(log.lines(),
                ElementsAre("WEB CLIENT ERROR: Request 20011 was answered with reply 0: "
                            R"({"errorMessage":null,"errorID":0})",
                            "SERVER ERROR (MSG[10004]) ", "SERVER ERROR (MSG[10004]) null",
                            "SERVER ERROR (MSG[10004]) [1]", "SERVER ERROR (MSG[10004]) Warning: {hid:...}",
                            "SERVER ERROR (MSG[10004]) \\x1b]0;owned\\x07\\x0d\\x0a<b>" + QString(241, 'z') +
                                "... (315 bytes)"));
}

TEST_F(WebClient, TakesAReplyThatCannotAnswerItsRequestForItsFailure)
{
    const QString hostile = "\x1b[2J" + QString(1000, 'z');
    for (const CReplyKindCase& row : replyKindCases()) {
        // The log grows over the rows, so only the lines added from here on belong to this one.
        const qsizetype logged = log.lines().size();
        client.post(row.request);
        nextExchange().answer(CJsonObject{{"msgID", row.replyID}, {"result", hostile}}.toText().toUtf8());
        const std::vector<CMessage> replies = client.take();
        // This has to be an ASSERT, because replies.front() is read below.
        ASSERT_THAT(replies, ElementsAre(hasID(row.answers ? row.replyID : Reply::MSG_SERVER_ERROR))) << row.replyID;
        const QStringList lines = log.lines().mid(logged);
        if (row.answers) {
            // An accepted reply keeps its text unchanged, control character and length included;
            // only the log shortens and escapes.
            EXPECT_EQ(CJsonObject::parse(replies.front().text()).value_or(CJsonObject()).text("result"), hostile)
                << row.replyID;
            EXPECT_THAT(lines, IsEmpty()) << row.replyID;
        } else {
            EXPECT_EQ(replies.front(), FAILURE) << row.replyID;
            ASSERT_EQ(lines.size(), 1) << row.replyID;
            const QString reason = QString("WEB CLIENT ERROR: Request %1 was answered with reply %2: ")
                                       .arg(row.request.msgID)
                                       .arg(row.replyID);
            EXPECT_THAT(lines.front().toStdString(), StartsWith(reason.toStdString() + R"({"result":"\\u001b[2Jzzz)"));
            EXPECT_TRUE(lines.front().endsWith("... (cut)")) << row.replyID;
            // The 20 spare characters make room for the mark at the end, which takes 9, and for
            // the doubled backslash.
            EXPECT_LT(lines.front().size(), reason.size() + PEER_TEXT_LENGTH + 20) << row.replyID;
        }
    }
}

TEST_F(WebClient, AFailedExchangeTakesThePlaceOfTheReply)
{
    // Nobody listens on the first address and the second is not HTTP, yet each request must still
    // get exactly one reply.
    for (const QString& url :
         {QString("http://%1:%2/").arg(LOOPBACK).arg(freePort()), QString("file:///etc/"), QString()}) {
        client.setServer(NETWORK_WEB, url);
        client.post(costsRequest());
        EXPECT_THAT(client.take(), ElementsAre(FAILURE)) << url;
    }
    // A minute later there must still be one line per request, so no late timeout may add another.
    clock.advance(1min);
    EXPECT_THAT(log.lines(), testing::SizeIs(3));
    // The log names the awaited reply, 10019, and not the request, which is 20031.
    EXPECT_EQ(log.lines().first(), "MSG[10019] Connection refused");
}

TEST_F(WebClient, WaitsForASlowApiOverOneConnectionButNotForASilentOne)
{
    const QByteArray body = R"({"msgID":10019,"result":")" + QByteArray(300'000, 'a') + R"("})";
    const QByteArray head = "HTTP/1.1 200 -\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n";
    // The limit is 30 seconds of silence, not of total time. The trickling body has 300,027 bytes,
    // so at 10,000 a second it takes 31 pieces and ends in second 31, which must still succeed.
    // The silent row's head would be due in second 100, which the loop does not reach.
    const struct {
        const char* api;
        int headAfter; ///< seconds
        qsizetype perSecond;
        int replyID;
    } cases[] = {
        {"late", 14, body.size(), Reply::MSG_COST_GAMES},
        {"trickling", 1, 10'000, Reply::MSG_COST_GAMES},
        {"silent", 100, 0, Reply::MSG_SERVER_ERROR},
    };
    for (const auto& row : cases) {
        client.post(costsRequest());
        // The ping has to wait behind the costs request. A pong that overtook it would end the
        // loop below and come first in the inbox.
        client.post({Ask::MSG_PING, MSG_TYPE_STRING, ""});
        const CHttpExchange& exchange = nextExchange();
        qsizetype written = 0;
        for (int second = 0; client.received.empty() && second < 100; ++second) {
            if (second == row.headAfter)
                exchange.connection->write(head);
            if (second >= row.headAfter) {
                // The last piece is only what remains; after that the pieces are empty.
                const qsizetype piece = std::min(row.perSecond, body.size() - written);
                exchange.connection->write(body.sliced(written, piece));
                written += piece;
            }
            // The client must hear this piece before the clock moves, or the second would count as
            // silence.
            settle();
            clock.advance(1s);
        }
        EXPECT_THAT(client.take(2), ElementsAre(hasID(row.replyID), hasID(Reply::MSG_PONG))) << row.api;
        EXPECT_EQ(api.exchanges().size(), seen) << row.api << ": the request was posted again";
    }
    EXPECT_EQ(log.lines().filter("MSG[").join(""), "MSG[10019] Nothing heard for 30 s");
}

TEST_F(WebClient, FollowsARedirectOnlyWithinTheApisAddress)
{
    const auto redirect = [](const CHttpExchange& exchange, int status, const QString& location) {
        exchange.connection->write(
            QString("HTTP/1.1 %1 -\r\nLocation: %2\r\nContent-Length: 0\r\n\r\n").arg(status).arg(location).toUtf8());
    };
    // Its answer is a valid one, so a redirect that was followed would show up both as a reply
    // other than FAILURE and as an exchange here.
    const CHttpServer elsewhere([](const CHttpExchange& exchange) { exchange.answer(R"({"msgID":10002})"); });
    // Another port, another scheme on the same address and a local file are all refused, whatever
    // the redirect status.
    const std::pair<int, QString> refused[] = {
        {307, elsewhere.url("/vesk/gameSnapshot/1.json")},
        {308, elsewhere.url("/")},
        {302, elsewhere.url("/")},
        {307, QString(api.url("/vesk/")).replace("http:", "https:")},
        {307, "file:///dev/null"},
    };
    for (const auto& [status, location] : refused) {
        client.post(pollRequest(1));
        redirect(nextExchange(), status, location);
        EXPECT_THAT(client.take(), ElementsAre(FAILURE)) << status << ' ' << location;
    }
    EXPECT_TRUE(elsewhere.exchanges().empty());

    client.post(pollRequest(1));
    const CHttpExchange& first = nextExchange();
    redirect(first, 307, api.url("/vesk/moved"));
    const CHttpExchange& moved = nextExchange();
    EXPECT_EQ(moved.target, "/vesk/moved");
    // A 307 keeps the method and the body, so the form has to be sent a second time.
    EXPECT_EQ(moved.body, first.body);
    moved.answer(R"({"msgID":10004})");
    EXPECT_THAT(client.take(), ElementsAre(hasID(10004)));
}

TEST_F(WebClient, ReadsALargeAnswerWithoutCopiesThatMultiplyIt)
{
#ifdef __SANITIZE_ADDRESS__
    // Freed blocks stay resident in the sanitizer's quarantine and would count towards the peak.
    GTEST_SKIP() << "the sanitizer holds on to what is freed";
#endif
    // 40 MiB, which makes the limit below 140 MiB: 120 for the two copies described there and 20
    // for everything else.
    constexpr qsizetype SIZE = qsizetype{40} << 20;
    const QByteArray answer = R"({"msgID":10019,"result":")" + QByteArray(SIZE, 'a') + R"("})";
    client.post(costsRequest());
    const CHttpExchange& exchange = nextExchange();
    // Measured after the answer has been built, so that the test's own copy is not counted.
    const qint64 before = residentMemory().second;
    exchange.answer(answer);
    EXPECT_THAT(client.take(), ElementsAre(hasID(Reply::MSG_COST_GAMES)));
    const qint64 peak = residentMemory().first;
    // The body is gone once it has parsed, and the reply's text in UTF-16 is written straight from what it parsed to:
    // the two of them come to three times its size.
    EXPECT_LT(peak - before, 7 * SIZE / 2);
}

TEST_F(WebClient, AFrameThatIsDroppedTakesItsConnectionAlong)
{
    // The flag tells whether the step itself sends a request to the API, which then has to be
    // answered before the next row.
    const std::tuple<const char*, std::function<void()>, bool> drops[] = {
        {"clean-up",
         [&] {
             client.post({Ask::MSG_CLEANUP, MSG_TYPE_STRING, ""});
         },
         false},
        {"leaving",
         [&] {
             client.post(jsonRequest(Ask::MSG_LEAVE_ALL_GAMES, {{"userID", 1}}));
         },
         true},
        {"new address", [&] { client.setServer(NETWORK_WEB, api.url("/vesk/")); }, false},
    };
    for (const auto& [drop, forget, sendsItsOwn] : drops) {
        client.post(pollRequest(1));
        // The server's socket may be deleted once the client hangs up, so a null pointer counts as
        // closed too.
        const QPointer<QTcpSocket> held = nextExchange().connection;
        // One byte of the promised 100 keeps the exchange open until something drops it.
        held->write("HTTP/1.1 200 -\r\nContent-Length: 100\r\n\r\n{");
        settle();
        forget();
        EXPECT_TRUE(waitUntil([&] { return !held || held->state() == QAbstractSocket::UnconnectedState; })) << drop;
        if (sendsItsOwn) {
            nextExchange().answer(R"({"msgID":10011})");
            EXPECT_THAT(client.take(), ElementsAre(hasID(Reply::MSG_LEAVED_ALL_GAMES))) << drop;
        }
    }
    settle();
    // The dropped polls are neither posted again nor answered with a failure.
    EXPECT_EQ(api.exchanges().size(), seen);
    EXPECT_TRUE(client.received.empty());
}

TEST_F(WebClient, ANewAddressDropsWhatWaits)
{
    client.post(pollRequest(1));
    // Left unanswered, so that the first poll is still under way when the address changes.
    nextExchange();
    client.setServer(NETWORK_WEB, api.url("/other/"));
    client.post(pollRequest(1));
    // The numbering goes on across the change of address, from 1 to 2.
    EXPECT_TRUE(nextExchange().target.startsWith("/other/gameSnapshot/2.json"));
}

} // namespace
} // namespace vesk
