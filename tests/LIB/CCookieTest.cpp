/*
 * Checks the settings store against real files in temporary folders, mostly by opening a second
 * store on the same folder to see what reached the disk. Changes stay in memory until a flush or
 * the store's end. A file that is damaged or too big reads as empty, a change that would pass the
 * size bound is refused, and a change whose write failed waits for the next flush.
 */
#include "LIB/CCookie.h"

#include "PLATFORM/PrivateFile.h"
#include "support/CLogCapture.h"
#include "support/Testing.h"

#include <QFileInfo>
#include <QTemporaryDir>

namespace vesk {
namespace {

TEST(Cookie, ValuesReachTheDiskWithAFlushOrAtTheEnd)
{
    const QTemporaryDir folder;
    const auto onDisk = [&] { return CCookie(folder.path()).cookie().toText(); };
    {
        CCookie store(folder.path());
        store.set("shirt", 3);
        EXPECT_EQ(onDisk(), "{}");
        store.flush();
        EXPECT_EQ(onDisk(), R"({"shirt":3})");
        // 0x77 covers Qt's permission bits for the group and for others, so only the owner may
        // have access.
        EXPECT_EQ(QFile::permissions(store.path()).toInt() & 0x77, 0U);
        store.set("hid", "ключ");
    }
    EXPECT_EQ(onDisk(), R"({"shirt":3,"hid":"ключ"})");
}

/// Settings in their usual form, padded to so many bytes.
QByteArray storedSettings(qint64 size)
{
    const QByteArray head = R"({"shirt":3,"pad":")";
    // The head takes 18 bytes and the closing quote and brace 2, so size must be at least 20; the
    // rest is padding.
    return head + QByteArray(size - head.size() - 2, 'x') + R"("})";
}

TEST(Cookie, ADamagedOrOversizedFileReadsAsEmptyIsLoggedAndIsReplacedByTheNextFlush)
{
    const struct {
        QByteArray stored;
        QString logged;
    } cases[] = {
        {R"({"shirt":3,"mu)", " is damaged, so every setting takes its default"},
        {storedSettings(CCookie::MAX_BYTES + 1),
         " holds more than 65536 bytes, so it is not read and every setting takes its default"},
    };
    for (const auto& [stored, logged] : cases) {
        const CLogCapture log;
        const QTemporaryDir folder;
        QFile file(folder.filePath("cookies"));
        ASSERT_TRUE(file.open(QFile::WriteOnly));
        file.write(stored);
        file.close();
        {
            CCookie store(folder.path());
            EXPECT_EQ(store.cookie().toText(), "{}");
            EXPECT_THAT(log.lines(), testing::ElementsAre("SETTINGS ERROR: " + file.fileName() + logged));
            store.set("mute", true);
        }
        // The inner store has gone by now and wrote as it went, so the unreadable text is replaced
        // whole.
        EXPECT_EQ(CCookie(folder.path()).cookie().toText(), R"({"mute":true})");
    }
    const QTemporaryDir folder;
    ASSERT_FALSE(writePrivateFile(folder.filePath("cookies"), storedSettings(CCookie::MAX_BYTES)));
    EXPECT_EQ(CCookie(folder.path()).cookie().integer("shirt"), 3) << "a file at the bound is read";
}

TEST(Cookie, NeverTakesWhatWouldPassTheBound)
{
    const CLogCapture log;
    const QTemporaryDir folder;
    // Twelve bytes are left, just what mute needs with its comma. With music the file would grow
    // by 25 to 65549, and hid needs 17, as each Cyrillic letter takes two bytes in UTF-8.
    ASSERT_FALSE(writePrivateFile(folder.filePath("cookies"), storedSettings(CCookie::MAX_BYTES - 12)));
    CCookie store(folder.path());
    const QString before = store.cookie().toText();

    // Both settings are kept or refused together: mute alone would fit, yet it is not kept.
    EXPECT_FALSE(store.set({{"mute", true}, {"music", true}})) << "past the bound";
    EXPECT_FALSE(store.set("hid", "ключ"));
    EXPECT_EQ(store.cookie().toText(), before);
    EXPECT_THAT(log.lines(), testing::ElementsAre("SETTINGS ERROR: mute, music would bring " + store.path() +
                                                      " to 65549 bytes, more than 65536, so it is not kept",
                                                  "SETTINGS ERROR: hid would bring " + store.path() +
                                                      " to 65541 bytes, more than 65536, so it is not kept"));
    store.flush();
    EXPECT_EQ(CCookie(folder.path()).cookie().toText(), before);

    EXPECT_TRUE(store.set("mute", true)) << "at the bound";
    store.flush();
    EXPECT_EQ(QFileInfo(store.path()).size(), CCookie::MAX_BYTES);
}

TEST(Cookie, AFailedWriteIsLoggedAndTriedAgain)
{
    const CLogCapture log;
    const QTemporaryDir parent;
    CCookie store(parent.filePath("later"));
    store.set("mute", true);
    store.flush();
    EXPECT_TRUE(log.contains("SETTINGS ERROR"));

    QDir(parent.path()).mkdir("later");
    // No set() comes in between: the change from the failed flush must still be waiting.
    store.flush();
    EXPECT_TRUE(CCookie(parent.filePath("later")).cookie().flag("mute"));
}

} // namespace
} // namespace vesk
