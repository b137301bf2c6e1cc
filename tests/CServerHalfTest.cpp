/*
 * Runs the server half with an engine that echoes its messages, on a thread of its own and on the
 * caller's. The engine notes in a journal what it handled and on which threads it was built and
 * destroyed, while the replies gather in the fixture. Tests with a worker end the server before
 * they read the journal, which has no lock.
 */
#include "CServerHalf.h"

#include "support/CLogCapture.h"
#include "support/TestProcess.h"
#include "support/Testing.h"

#include <numeric>
#include <stdexcept>

namespace vesk {
namespace {

/// What the server's thread has done; to be read once that has ended.
struct CJournal {
    std::vector<int> handled;
    QThread* builtOn = nullptr;
    QThread* destroyedOn = nullptr;
};

/// Sends every message back, and fails on a negative id.
class CEcho : public CGameEngine {
public:
    CEcho(CPost post, CJournal& journal)
        : _post(std::move(post))
        , _journal(journal)
    {
        _journal.builtOn = QThread::currentThread();
    }
    ~CEcho() override { _journal.destroyedOn = QThread::currentThread(); }

    void parseMessage(const CMessage& message) override
    {
        if (message.msgID < 0)
            throw std::runtime_error("broken engine");
        _journal.handled.push_back(message.msgID);
        _post(message.msgID, message.msgType, message.msg);
    }

private:
    CPost _post;
    CJournal& _journal;
};

class ServerHalf : public testing::Test {
protected:
    std::unique_ptr<CServerHalf> start(CServerHalf::Mode mode)
    {
        return std::make_unique<CServerHalf>(
            mode, [this](CPost post) { return std::make_unique<CEcho>(std::move(post), journal); },
            [this](const CMessage& reply) { replies.push_back(reply); });
    }

    // The engine and the reply function refer to these two, which outlive each server, as the
    // servers are locals of the tests.
    CJournal journal;
    std::vector<CMessage> replies;
};

TEST_F(ServerHalf, AWorkerAnswersInOrderFromAThreadOfItsOwn)
{
    // A text, no text at all and an empty text have to come back as three different things.
    const std::vector<CMessage> requests{{1, 4, "one"}, {2, 1, std::nullopt}, {3, 4, ""}};
    auto server = start(CServerHalf::Mode::WORKER);
    for (const CMessage& request : requests)
        server->postServerMessage(request);
    // This thread has not run its event loop since the posts, so no reply may have been delivered
    // yet.
    EXPECT_TRUE(replies.empty());
    ASSERT_TRUE(waitUntil([&] { return replies.size() == requests.size(); }));
    EXPECT_EQ(replies, requests);

    server.reset();
    EXPECT_NE(journal.builtOn, QThread::currentThread());
    EXPECT_EQ(journal.destroyedOn, journal.builtOn);
}

TEST_F(ServerHalf, AWorkerHandlesAllThatWasPostedBeforeItEnds)
{
    // So many that some are likely to be still waiting when the server is ended.
    std::vector<int> ids(2000);
    std::iota(ids.begin(), ids.end(), 0);
    auto server = start(CServerHalf::Mode::WORKER);
    for (const int id : ids)
        server->postServerMessage({id});
    server.reset();
    EXPECT_EQ(journal.handled, ids);
}

TEST_F(ServerHalf, OnOneThreadTheReplyArrivesInsideThePostAndAFailureIsOnlyLogged)
{
    const CLogCapture log;
    const auto server = start(CServerHalf::Mode::STANDALONE);
    // The engine throws on this one, and the next message must be answered all the same. No events
    // are processed in between, so the reply can only have come during the post.
    server->postServerMessage({-1});
    server->postServerMessage({7});
    EXPECT_EQ(replies, std::vector<CMessage>{{7}});
    EXPECT_TRUE(log.contains("broken engine"));
}

} // namespace
} // namespace vesk
