/*
 * Plays whole games between two server halves in one process, over a loopback LAN connection and
 * through a local web API. Requests go through each half's line into its router, and replies
 * gather in the inbox until the line's wait hook hands them back.
 */
#include "ENGINE/SERVER/TRANSPORT/Peers.h"
#include "support/CLogCapture.h"
#include "support/CManualClock.h"
#include "support/CSeededRandom.h"
#include "support/server/CTestPlayer.h"
#include "support/web/CWebApiServer.h"

namespace vesk {
namespace {

/// A server half that a test player can use.
struct CPlayedHalf : CServerHalf {
    CPlayedHalf()
    {
        line.connect(router);
        // take() waits for at least one message, and all that have come are handed to the line
        // before arrived() looks.
        line.wait = [this](const auto& arrived) {
            for (const CMessage& reply : take())
                line.receiver()(reply.msgID, reply.msgType, reply.msg);
            return arrived();
        };
    }

    CServerLine line;
};

struct NetworkGame : testing::Test {
    CManualClock clock;
    CSeededRandom random;
    CLogCapture log;
};

TEST_F(NetworkGame, AGuestPlaysToTheEndThoughItsHostDiesAndComesBack)
{
    const QTemporaryDir hostsFolder;
    std::optional<CPlayedHalf> host(std::in_place);
    host->line.ping(hostsFolder.path());
    const quint16 port = host->host();
    CPlayedHalf guest;
    guest.setServer(NETWORK_CLIENT, LOOPBACK, port);

    const CTestPlayer ann(host->line, "ann");
    const CTestPlayer bob(guest.line, "bob");
    const int gameID = ann.startGame(CGameModel::GAME_SHIFTUP, 1, {&bob});
    // The limit of 30 must leave the game unfinished, or nothing would be left to play after the
    // host's return.
    ASSERT_FALSE(playGame(gameID, {&ann, &bob}, clock, 30));
    const auto poll = [&] { return bob.ask(Ask::MSG_GAME_SNAPSHOT, {{"gameID", gameID}}); };
    const CReply before = poll();
    ASSERT_TRUE(before.ok());

    host.reset();
    EXPECT_EQ(poll().message.msgID, Reply::MSG_SERVER_UNAVAILABLE);
    guest.post({Ask::MSG_CLEANUP, MSG_TYPE_STRING, ""});
    EXPECT_EQ(poll().message.msgID, Reply::MSG_SERVER_UNAVAILABLE);

    host.emplace().line.ping(hostsFolder.path());
    // The same port again, since the guest is not given a new address.
    host->setServer(NETWORK_SERVER, LOOPBACK, port);
    // Nothing is asked here: moving the clock alone must bring the snapshot, equal to the one from
    // before the host was destroyed.
    clock.advance(10s);
    EXPECT_EQ(guest.line.nextReply().message, before.message);
    EXPECT_TRUE(playGame(gameID, {&ann, &bob}, clock));
}

TEST_F(NetworkGame, TwoApplicationsPlayToTheEndThroughTheWebApi)
{
    CWebApiServer api;
    CPlayedHalf first;
    CPlayedHalf second;
    first.setServer(NETWORK_WEB, api.baseUrl());
    second.setServer(NETWORK_WEB, api.baseUrl());

    api.setCosts("1|2|3|4", "http://127.0.0.1/balance");
    api.failNext("costGames");
    EXPECT_EQ(first.line.ask(costsRequest()).message.msgID, Reply::MSG_SERVER_ERROR);
    EXPECT_TRUE(first.line.ask(costsRequest()).text().contains("1|2|3|4"));

    // In a form body + stands for a space, and & and = separate fields, so the name survives only
    // if it is encoded.
    const CTestPlayer ann(first.line, "ann+&=");
    const CTestPlayer bob(second.line, "bob");
    const int gameID = ann.startGame(CGameModel::GAME_SHIFTUP, 1, {&bob});
    EXPECT_EQ(ann.snapshot(gameID).players().at(0).name(), "ann+&=");
    EXPECT_TRUE(playGame(gameID, {&ann, &bob}, clock));
    EXPECT_EQ(bob.ask(Ask::MSG_LEAVE_ALL_GAMES).message.msgID, Reply::MSG_LEAVED_ALL_GAMES);
}

} // namespace
} // namespace vesk
