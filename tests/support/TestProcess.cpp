#include "support/TestProcess.h"

#include "LIB/LANG.h"
#include "support/Testing.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QTimer>

namespace vesk {

namespace {

class CLanguageReset : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& /*test*/) override { LANG::load("en"); }
};

} // namespace

void isolateProcess()
{
    static const QTemporaryDir home;
    for (const char* folder : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
        qputenv(folder, home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qputenv("no_proxy", "127.0.0.1,localhost");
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

} // namespace vesk
