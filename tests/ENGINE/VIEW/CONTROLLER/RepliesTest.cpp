#include "CMain.h"
#include "ENGINE/VIEW/CONTROLLER/CGameClientEngine.h"
#include "support/TestProcess.h"
#include "support/Testing.h"

#include <QTemporaryDir>

#include <atomic>

namespace vesk {
namespace {

/// Answers the costs request with a reply that it has made in advance, and lets go of it.
class CLargeReplyServer : public CGameEngine {
public:
    CLargeReplyServer(CPost post, qsizetype size)
        : _post(std::move(post))
        , _reply(CJsonObject{{"result", QString(size, 'a')}, {"errorMessage", ""}, {"errorID", 0}}.toText())
    {}

    void parseMessage(const CMessage& message) override
    {
        if (message.msgID != CServerMessage::MSG_COST_GAMES)
            return;
        _post(CClientMessage::MSG_COST_GAMES, CTypeMessage::MSG_TYPE_JSON, std::exchange(_reply, std::nullopt));
        posted = true;
    }

    std::atomic<bool> posted = false;

private:
    CPost _post;
    std::optional<QString> _reply;
};

TEST(Replies, TheClientHalfHoldsALargeReplyOnlyAsLongAsItReadsIt)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer holds on to what is freed";
#endif
    constexpr qsizetype SIZE = qsizetype{40} << 20;
    CMain::commonPreInit();
    const QTemporaryDir folder;
    CCookie cookie(folder.path());
    CStage stage;
    CGameClientEngine client(stage, cookie, folder.path(), [](int, int, const std::optional<QString>&) {});
    std::atomic<CLargeReplyServer*> server = nullptr;
    bool handled = false;
    CServerHalf half(
        CServerHalf::Mode::WORKER,
        [&](CPost post) {
            auto made = std::make_unique<CLargeReplyServer>(std::move(post), SIZE);
            server = made.get();
            return made;
        },
        [&](CMessage reply) {
            // Until then the server's thread still holds the reply.
            while (!server.load()->posted)
                QThread::yieldCurrentThread();
            client.parseMessage(std::move(reply));
            handled = true;
        });
    ASSERT_TRUE(waitUntil([&] { return server.load() != nullptr; }));

    const qint64 before = residentMemory().second;
    half.postServerMessage({CServerMessage::MSG_COST_GAMES, CTypeMessage::MSG_TYPE_STRING, ""});
    ASSERT_TRUE(waitUntil([&] { return handled; }));
    const qint64 peak = residentMemory().first;
    // The reply's text, twice the result's size in UTF-16, is counted before. The client frees it once it has read it,
    // and what it read it into once the result is out, so that beyond the result only what its handler reads of it
    // is held: one size more.
    EXPECT_LT(peak - before, 3 * SIZE / 2);
}

} // namespace
} // namespace vesk
