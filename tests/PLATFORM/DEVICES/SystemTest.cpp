/*
 * Checks what the program takes from the system it runs on: signals to end, the folder for its
 * data and the device's identity.
 */
#include "PLATFORM/DEVICES/DataFolder.h"
#include "support/TestProcess.h"
#include "support/Testing.h"
#include "support/app/FakeDevices.h"

#include <QDir>

#include <csignal>

namespace vesk {
namespace {

TEST(LifeCycle, InterruptAndTerminateReachTheListenerThroughTheEventLoop)
{
    QObject context;
    int notices = 0;
    CLifeCycle::instance().onExiting(&context, [&] { ++notices; });
    for (const int signal : {SIGINT, SIGTERM}) {
        notices = 0;
        ASSERT_EQ(std::raise(signal), 0);
        // raise() returns after the signal handler has run, so the handler itself must not call
        // the listener.
        EXPECT_EQ(notices, 0);
        EXPECT_TRUE(waitUntil([&] { return notices == 1; }));
    }
}

TEST(DataFolder, LiesUnderTheDataHomeAndIsClosedToOthers)
{
    const QString path = qEnvironmentVariable("XDG_DATA_HOME") + "/vesk";
    QDir().mkpath(path);
    QFile::setPermissions(path, QFile::Permissions(0x7777));
    EXPECT_EQ(privateDataFolder(), path);
    // In Qt's permissions 0x70 is the group and 0x07 the others; the folder was opened to both
    // above.
    EXPECT_EQ(QFile::permissions(path).toInt() & 0x77, 0U);
}

TEST(DeviceInfo, PrefersTheImeiThenTheBuildThenTheImsi)
{
    const std::pair<CDeviceInfo::Identity, QString> cases[] = {
        {{"imei", "imsi", "build"}, "imei"}, {{"", "imsi", "build"}, "build"}, {{"", "imsi", ""}, "imsi"}, {{}, ""}};
    for (const auto& [identity, expected] : cases) {
        CFakeDeviceInfo info;
        info.device = identity;
        EXPECT_EQ(info.identifier(), expected);
        // The first answer is kept, even an empty one, so each case needs an info of its own.
        info.device.imei = "another";
        EXPECT_EQ(info.identifier(), expected);
    }
}

} // namespace
} // namespace vesk
