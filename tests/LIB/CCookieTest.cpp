#include "LIB/CCookie.h"

#include "support/CLogCapture.h"
#include "support/Testing.h"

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
        EXPECT_EQ(QFile::permissions(store.path()).toInt() & 0x77, 0U);
        store.set("hid", "ключ");
    }
    EXPECT_EQ(onDisk(), R"({"shirt":3,"hid":"ключ"})");
}

TEST(Cookie, ADamagedFileReadsAsEmptyAndIsLogged)
{
    const CLogCapture log;
    const QTemporaryDir folder;
    QFile file(folder.filePath("cookies"));
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    file.write(R"({"shirt":3,"mu)");
    file.close();
    EXPECT_EQ(CCookie(folder.path()).cookie().toText(), "{}");
    EXPECT_THAT(log.lines(), testing::ElementsAre("SETTINGS ERROR: " + file.fileName() +
                                                  " is damaged, so every setting takes its default"));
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
    store.flush();
    EXPECT_TRUE(CCookie(parent.filePath("later")).cookie().flag("mute"));
}

} // namespace
} // namespace vesk
