#include "support/TestProcess.h"

#include "LIB/LANG.h"
#include "support/Testing.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vesk {

namespace {

class CLanguageReset : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& /*test*/) override { LANG::load("en"); }
};

// Each name that is not installed matches nothing: newer GStreamer has the two video converters in one plugin.
constexpr const char* GSTREAMER_PLUGINS =
    "coreelements,typefindfunctions,"                            // core
    "playback,app,audioconvert,audioresample,volume,ogg,vorbis," // music
    "pulseaudio,video4linux2,"                                   // devices
    "videotestsrc,videoconvertscale,videoconvert,videoscale";    // a camera's picture

} // namespace

void isolateProcess()
{
    static const QTemporaryDir home;
    for (const char* folder : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
        qputenv(folder, home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qputenv("no_proxy", "127.0.0.1,localhost");
    // The media back end loads the GStreamer plugins that the tests need and no others, so that what else a desktop
    // has installed cannot change a test. They are named one by one: the packages that the game needs ship others
    // too, such as the GL plugin, which registers so many names that GLib leaves its first table of them behind. The
    // shorter list goes into a plugin registry of its own, so that it neither replaces the one that the user's
    // programs share nor is built anew by every test.
    const QByteArray plugins = GSTREAMER_PLUGINS;
    qputenv("GST_PLUGIN_LOADING_WHITELIST", plugins);
    const QString registry = "gstreamer-1.0/vesk-tests-" +
                             QCryptographicHash::hash(plugins, QCryptographicHash::Md5).toHex().left(8) + ".bin";
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    qputenv("GST_REGISTRY", QDir(cache).filePath(registry).toLocal8Bit());
}

int runTests(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new CLanguageReset);
    return RUN_ALL_TESTS();
}

bool waitUntil(const std::function<bool()>& done)
{
    const QDeadlineTimer patience(20s);
    QTimer wakeUp;
    wakeUp.start(5ms);
    while (!done()) {
        if (patience.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void runEventsFor(std::chrono::milliseconds time)
{
    const QDeadlineTimer over(time);
    EXPECT_TRUE(waitUntil([&] { return over.hasExpired(); }));
}

std::pair<qint64, qint64> residentMemory()
{
    QFile status("/proc/self/status");
    EXPECT_TRUE(status.open(QFile::ReadOnly));
    const QString lines = status.readAll();
    const auto kibibytes = [&](const char* name) {
        return QRegularExpression(QString(name) + R"(:\s+(\d+))").match(lines).captured(1).toLongLong() << 10;
    };
    QFile peak("/proc/self/clear_refs");
    EXPECT_TRUE(peak.open(QFile::WriteOnly) && peak.write("5") == 1) << "the peak starts again from now";
    return {kibibytes("VmHWM"), kibibytes("VmRSS")};
}

qsizetype residentPages(const void* begin, qsizetype size)
{
    const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<std::uintptr_t>(begin) / pageSize;
    const auto last = (reinterpret_cast<std::uintptr_t>(begin) + static_cast<std::uintptr_t>(size) - 1) / pageSize;
    const int pagemap = open("/proc/self/pagemap", O_RDONLY);
    std::vector<quint64> entries(last - first + 1);
    const auto wanted = static_cast<ssize_t>(entries.size() * sizeof(quint64));
    const bool read = pread(pagemap, entries.data(), wanted, static_cast<off_t>(first * sizeof(quint64))) == wanted;
    close(pagemap);
    EXPECT_TRUE(read);
    return std::ranges::count_if(entries, [](quint64 entry) { return (entry >> 63) & 1; });
}

} // namespace vesk
