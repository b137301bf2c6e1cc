/*
 * Drives a CRelayQueue by hand, handing it requests and replies and stepping a manual clock, and
 * compares the frame ids that it sends with those that it reports as answered. The queue numbers
 * its requests from 1 and sends the one in flight again until its answer comes, so an id may stand
 * in `sent` more than once.
 */
#include "ENGINE/SERVER/TRANSPORT/CRelayQueue.h"

#include "ENGINE/SERVER/TRANSPORT/Peers.h"
#include "support/CLogCapture.h"
#include "support/CManualClock.h"

namespace vesk {
namespace {

using testing::ElementsAre;

struct RelayQueue : testing::Test {
    RelayQueue()
    {
        QObject::connect(&queue, &CRelayQueue::frameDue, [&](const CMessage& frame) { sent.push_back(frame.frameID); });
        QObject::connect(&queue, &CRelayQueue::answered,
                         [&](const CMessage& reply) { answered.push_back(reply.frameID); });
    }

    void answer(int frameID) { queue.takeReply({Reply::MSG_NONE, MSG_TYPE_JSON, "{}", frameID}); }

    // Declared before the queue, so that the clock and the log are in place when it is made and
    // outlive it.
    CManualClock clock;
    CLogCapture log;
    CRelayQueue queue{"QUEUE ERROR: "};
    std::vector<int> sent;
    std::vector<int> answered;
};

TEST_F(RelayQueue, KeepsOneFrameInFlightAndDropsRepeatsAndOverflow)
{
    // Poll 1 is repeated in each round while it is still in flight. Of the 101 different requests,
    // the last finds 100 in the queue and is dropped.
    for (int game = 1; game <= 101; ++game) {
        queue.takeRequest(pollRequest(game));
        queue.takeRequest(pollRequest(1));
    }
    EXPECT_THAT(sent, ElementsAre(1));

    for (int frame = 1; frame <= 100; ++frame)
        answer(frame);
    EXPECT_TRUE(queue.isEmpty());
    EXPECT_EQ(sent, answered);

    queue.takeRequest(pollRequest(1));
    EXPECT_EQ(sent.back(), 101) << "a dropped request takes no number";
}

TEST_F(RelayQueue, SendsTheHeadAgainUntilItsOwnAnswerComes)
{
    queue.takeRequest(pollRequest(1));
    queue.takeRequest(pollRequest(2));
    // One millisecond short of the second repeat, as the first came after 10 s.
    clock.advance(19'999ms);
    EXPECT_THAT(sent, ElementsAre(1, 1));
    EXPECT_THAT(log.lines(), ElementsAre("LAN CLIENT WATCHDOG"));

    answer(1);
    // If the period still ran from the first sending, it would end after 1 ms and repeat frame 2.
    clock.advance(9s);
    EXPECT_THAT(sent, ElementsAre(1, 1, 2)) << "each frame has a whole period";

    answer(1);
    answer(2);
    answer(2);
    clock.advance(1min);
    EXPECT_THAT(sent, ElementsAre(1, 1, 2)) << "a stray answer sends nothing";
    EXPECT_THAT(answered, ElementsAre(1, 2));
}

TEST_F(RelayQueue, ALeaveOrACleanUpDropsWhatWaits)
{
    // The first leave goes out at once as frame 2, and poll 2 waits as 3. The second leave drops
    // both and goes out as 4. The clean-up drops that too and sends nothing itself, so the answer
    // to 4 finds no request.
    queue.takeRequest(pollRequest(1));
    queue.takeRequest(jsonRequest(Ask::MSG_LEAVE_GAME, {}));
    queue.takeRequest(pollRequest(2));
    queue.takeRequest(jsonRequest(Ask::MSG_LEAVE_ALL_GAMES, {}));
    queue.takeRequest({Ask::MSG_CLEANUP, MSG_TYPE_STRING, ""});
    answer(4);
    clock.advance(1min);
    EXPECT_THAT(sent, ElementsAre(1, 2, 4));
    EXPECT_THAT(answered, ElementsAre());
}

TEST_F(RelayQueue, ARequestPostedInsideAnAnswerIsSentOnce)
{
    // The handler posts while takeReply() is still running, so both the nested call and the rest
    // of takeReply() could send the next frame. A double sending would show as a repeated number.
    QObject::connect(&queue, &CRelayQueue::answered, [&] { queue.takeRequest(pollRequest(1)); });
    queue.takeRequest(pollRequest(1));
    answer(1);
    queue.takeRequest(pollRequest(2));
    answer(2);
    EXPECT_THAT(sent, ElementsAre(1, 2, 3));
}

} // namespace
} // namespace vesk
