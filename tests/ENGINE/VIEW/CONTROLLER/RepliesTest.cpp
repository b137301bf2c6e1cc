#include "CMain.h"
#include "ENGINE/VIEW/CONTROLLER/CGameClientEngine.h"
#include "support/TestProcess.h"
#include "support/Testing.h"

#include <QTemporaryDir>
#include <QThreadPool>

#include <atomic>

namespace vesk {
namespace {

/// Answers any request with a reply that it has made in advance, and lets go of it.
class CLargeReplyServer : public CGameEngine {
public:
    CLargeReplyServer(CPost post, int replyID, const QString& result)
        : _post(std::move(post))
        , _replyID(replyID)
        , _reply(CJsonObject{{"result", result}, {"errorMessage", ""}, {"errorID", 0}}.toText())
    {}

    void parseMessage(const CMessage&) override
    {
        _post(_replyID, CTypeMessage::MSG_TYPE_JSON, std::exchange(_reply, std::nullopt));
        posted = true;
    }

    std::atomic<bool> posted = false;

private:
    CPost _post;
    int _replyID;
    std::optional<QString> _reply;
};

/// A client half on the stage whose server half, on its own thread, has one large reply ready.
struct CLargeReplyClient {
    CLargeReplyClient(int replyID, const QString& result)
        : half(
              CServerHalf::Mode::WORKER,
              [this, replyID, result](CPost post) {
                  auto made = std::make_unique<CLargeReplyServer>(std::move(post), replyID, result);
                  server = made.get();
                  return made;
              },
              [this](CMessage reply) {
                  // Until then the server's thread still holds the reply.
                  while (!server.load()->posted)
                      QThread::yieldCurrentThread();
                  client.parseMessage(std::move(reply));
                  handled = true;
              })
    {
        EXPECT_TRUE(waitUntil([&] { return server.load() != nullptr; }));
    }

    /// The resident memory before the reply reaches the client, at its peak and once the client has read it and given
    /// back what it took.
    std::array<qint64, 3> answer()
    {
        const qint64 before = residentMemory().second;
        half.postServerMessage({CServerMessage::MSG_COST_GAMES, CTypeMessage::MSG_TYPE_STRING, ""});
        EXPECT_TRUE(waitUntil([&] { return handled && !client.isReadingAside(); }));
        const qint64 peak = residentMemory().first;
        QThreadPool::globalInstance()->waitForDone();
        return {before, peak, residentMemory().second};
    }

    const bool commonPreInit = (CMain::commonPreInit(), true);
    QTemporaryDir folder;
    CCookie cookie{folder.path()};
    CStage stage;
    CGameClientEngine client{stage, cookie, folder.path(), [](int, int, const std::optional<QString>&) {}};
    std::atomic<CLargeReplyServer*> server = nullptr;
    bool handled = false;
    CServerHalf half;
};

TEST(Replies, TheClientHalfHoldsALargeReplyOnlyAsLongAsItReadsIt)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer holds on to what is freed";
#endif
    constexpr qsizetype SIZE = qsizetype{40} << 20;
    CLargeReplyClient half(CClientMessage::MSG_COST_GAMES, QString(SIZE, 'a'));
    const auto [before, peak, after] = half.answer();
    // The reply's text, twice the result's size in UTF-16, is counted before. The client frees it once it has read it,
    // and what it read it into once the result is out, so that beyond the result only what its handler reads of it
    // is held: one size more.
    EXPECT_LT(peak - before, 3 * SIZE / 2);
}

TEST(Replies, AReplyCostsAFewTimesItsSizeWhileItIsReadAndNothingAfterwards)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer holds on to what is freed";
#endif
    constexpr qsizetype MANY = 10'000'000;
    const QString costs = CJsonObject{{"costs", QString("9|").repeated(MANY)}, {"balanceURL", ""}}.toText();
    const struct {
        const char* name;
        int replyID;
        QString result;
    } cases[] = {
        {"NPC pictures of a long source", CClientMessage::MSG_PONG, QString(2 * MANY, 'a')},
        {"costs of many items", CClientMessage::MSG_COST_GAMES, costs},
    };
    // What the first client halves of a process take for good is no reply's.
    for (int round = 0; round < 2; ++round)
        CLargeReplyClient(CClientMessage::MSG_NONE, QString(2 * MANY, 'a')).answer();
    for (const auto& [name, replyID, result] : cases) {
        const qint64 size = result.toUtf8().size();
        const qint64 start = residentMemory().second;
        CLargeReplyClient half(replyID, result);
        const auto [before, peak, after] = half.answer();
        // The reply's text, which the server has made before, is twice its size in UTF-16: what the client reads it
        // into may take as much again.
        EXPECT_LT(peak - before, 2 * size) << name;
        EXPECT_LT(after - start, 4 << 20) << name;
        EXPECT_EQ(half.client.client().costs.getCostGame(3), replyID == CClientMessage::MSG_COST_GAMES ? 9 : 0);
    }
}

TEST(Replies, WhatComesWhileALargeReplyIsReadIsHandledAfterIt)
{
    CMain::commonPreInit();
    const QTemporaryDir folder;
    CCookie cookie(folder.path());
    CStage stage;
    CGameClientEngine client(stage, cookie, folder.path(), [](int, int, const std::optional<QString>&) {});
    const auto costsReply = [](const QString& costs) {
        const CJsonObject terms{{"costs", costs}};
        return CMessage{CClientMessage::MSG_COST_GAMES, CTypeMessage::MSG_TYPE_JSON,
                        CJsonObject{{"result", terms.toText()}}.toText()};
    };
    client.parseMessage(costsReply(QString("9|").repeated(5'000'000)));
    client.parseMessage(costsReply("1|2|3|4"));
    ASSERT_TRUE(waitUntil([&] { return !client.isReadingAside(); }));
    EXPECT_EQ(client.client().costs.getCostGame(0), 1);
    EXPECT_EQ(client.client().costs.getCostGame(3), 4);
}

} // namespace
} // namespace vesk
