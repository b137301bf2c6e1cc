/*
 * Tests how avatar pictures are restored, cached, read from a chosen file and downloaded, and what
 * is refused. A manual clock drives the factory, so that delays and retries pass without real
 * waiting. Restarting replaces the factory but keeps its folder, which stands for the next run of
 * the game. The sources that the factory reports as completed gather in one list over all
 * restarts.
 */
#include "ENGINE/CLIENT/CGameAvatarImageFactory.h"
#include "LIB/CImage.h"
#include "LIB/CStringUtils.h"
#include "LIB/PictureJson.h"
#include "support/CManualClock.h"
#include "support/TestProcess.h"
#include "support/Testing.h"
#include "support/web/CHttpServer.h"

#include <QBuffer>
#include <QTemporaryDir>

namespace vesk {
namespace {

QImage plain(Qt::GlobalColor colour, QSize size = {100, 100})
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(colour);
    return picture;
}

QByteArray png(const QImage& picture)
{
    QBuffer buffer;
    picture.save(&buffer, "PNG");
    return buffer.data();
}

class Avatars : public testing::Test {
protected:
    Avatars() { restart(); }

    void restart()
    {
        // The old factory goes first, so that two never work on the same folder at once.
        avatars.reset();
        avatars = std::make_unique<CGameAvatarImageFactory>(folder.path());
        QObject::connect(avatars.get(), &CGameAvatarImageFactory::completed,
                         [this](const QString& src) { arrived.append(src); });
    }

    // Asking for a picture may also start its loading, so this is more than a look at the state.
    bool missing(const QString& src) { return avatars->getImage(src) == avatars->noImage(); }
    QColor colour(const QString& src) { return avatars->getImage(src).pixelColor(0, 0); }

    QString fileOf(Qt::GlobalColor colour)
    {
        // One path for all colours: a second call overwrites the file of the first.
        QString path = folder.filePath("me.png");
        plain(colour).save(path);
        return path;
    }

    /// Lets time pass in small steps until `done`, so that no retry is missed while an exchange is under way.
    [[nodiscard]] bool runUntil(const std::function<bool()>& done)
    {
        return waitUntil([&] {
            clock.advance(500ms);
            return done();
        });
    }

    // Declared before the factory, as is the folder, so that both outlive it.
    CManualClock clock;
    QTemporaryDir folder;
    std::unique_ptr<CGameAvatarImageFactory> avatars;
    QStringList arrived;
};

TEST(ImageLimits, ScaleDownOnly)
{
    // With the flag set, both sides shrink by the larger of the two ratios: for 200 x 100 these
    // are 72/200 = 0.36 and 92/100 = 0.92, hence 184 x 92. Where that ratio is 1 or more, as for
    // 80 x 60, the size stays. Without the flag each side is cut by itself, and a limit of 0
    // leaves its side free.
    const CImage::Limits avatar{72, 92, true};
    const std::tuple<CImage::Limits, QSize, QSize> cases[] = {
        {avatar, {200, 100}, {184, 92}},        {avatar, {100, 300}, {72, 216}},
        {avatar, {100, 100}, {72, 72}},         {avatar, {60, 80}, {60, 80}},
        {avatar, {80, 60}, {80, 60}},           {avatar, {50, 300}, {50, 300}},
        {{72, 92, false}, {200, 80}, {72, 80}}, {{50, 0, true}, {200, 100}, {50, 25}},
        {{0, 50, true}, {100, 200}, {25, 50}},  {{}, {200, 100}, {200, 100}},
    };
    for (const auto& [limits, size, expected] : cases)
        EXPECT_EQ(limits.fit(size), expected) << size.width() << " x " << size.height();
}

TEST_F(Avatars, ARestoredPictureIsScaledAndServedFromTheCacheInTheNextRun)
{
    avatars->restoreImage("NPC_0", toPictureJson(plain(Qt::red)));
    EXPECT_EQ(arrived, QStringList{"NPC_0"});
    EXPECT_EQ(fromPictureJson(avatars->serializeImage("NPC_0")), plain(Qt::red, {72, 72}));
    EXPECT_TRUE(QFile::exists(folder.filePath("assets/" + CStringUtils::md5("NPC_0") + ".png")));

    restart();
    // The first request in a new run gets the placeholder, since the cached file is read later;
    // one frame is enough for it.
    EXPECT_TRUE(missing("NPC_0"));
    EXPECT_EQ(avatars->serializeImage("NPC_0"), "");
    clock.advanceFrames(1);
    // One from restoring the picture in the first run and one from the cache in the second.
    EXPECT_EQ(arrived.size(), 2);
    EXPECT_EQ(colour("NPC_0"), Qt::red);
}

TEST_F(Avatars, APictureJsonHoldsOverAStaleCacheAndADamagedOneChangesNothing)
{
    avatars->restoreImage("photo", toPictureJson(plain(Qt::red)));
    restart();
    avatars->restoreImage("photo", toPictureJson(plain(Qt::blue)));
    avatars->restoreImage("photo", R"({"width":4097,"height":4096,"data":""})");
    // Time for a late read of the red picture from the cache, which must not replace the blue one.
    clock.advance(1s);
    EXPECT_EQ(colour("photo"), Qt::blue);
}

TEST_F(Avatars, ASourceIsNeverReadAsAFile)
{
    // The file exists and holds a good picture, so nothing but the refusal keeps it from arriving.
    const QString path = fileOf(Qt::red);
    const QStringList sources{path, "file://" + path, ":/vesk/RImageNPC_0@1x.png", ""};
    for (const QString& src : sources)
        avatars->getImage(src);
    clock.advance(1min);
    EXPECT_EQ(arrived, QStringList());
    EXPECT_TRUE(missing(path));
}

TEST_F(Avatars, AChosenFileIsReadAtOnceAndNoStrangerWithTheSamePathReplacesIt)
{
    const QString path = fileOf(Qt::red);
    const QString strangers = toPictureJson(plain(Qt::blue));
    // The stranger's picture comes once before the chosen file and once after it, and must lose
    // both times.
    avatars->restoreImage(path, strangers);
    avatars->loadChosenFile(path);
    EXPECT_EQ(colour(path), Qt::red);
    avatars->restoreImage(path, strangers);
    EXPECT_EQ(fromPictureJson(avatars->serializeImage(path)), plain(Qt::red, {72, 72}));
}

TEST_F(Avatars, ADownloadIsTriedFourTimes)
{
    const CHttpServer web([&](const CHttpExchange& exchange) {
        // The exchange being answered is already counted, so the first three requests get 503 and
        // the fourth gets the picture.
        const bool good = exchange.target == "/late" && web.exchanges().size() == 4;
        exchange.answer(png(plain(Qt::green)), good ? 200 : 503);
    });
    EXPECT_TRUE(missing(web.url("/late")));
    ASSERT_TRUE(runUntil([&] { return !arrived.isEmpty(); }));
    EXPECT_EQ(web.exchanges().size(), 4U);
    EXPECT_EQ(colour(web.url("/late")), Qt::green);
}

TEST_F(Avatars, ADownloadThatIsNoCommonPictureOrTooLargeLeavesThePlaceholder)
{
    // One bit per pixel keeps this picture of nearly 17 million pixels at about 2 MB in memory.
    QImage huge(4097, 4096, QImage::Format_Mono);
    QImage wide(8193, 1, QImage::Format_Mono);
    huge.fill(0);
    wide.fill(0);
    const QMap<QString, QByteArray> bodies{
        {"/text", "<html>"}, {"/pbm", "P1 1 1 0 "}, {"/huge", png(huge)}, {"/wide", png(wide)}};
    const CHttpServer web([&](const CHttpExchange& exchange) { exchange.answer(bodies[exchange.target]); });
    for (const QString& path : bodies.keys())
        avatars->getImage(web.url(path));
    // A refused download is reported as completed too, so the wait ends when all four sources have
    // arrived.
    ASSERT_TRUE(runUntil([&] { return arrived.size() == bodies.size(); }));
    for (const QString& src : arrived)
        EXPECT_TRUE(missing(src)) << src;
}

} // namespace
} // namespace vesk
