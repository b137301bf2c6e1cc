#include "PLATFORM/DEVICES/Application.h"

#include "support/CSoundServer.h"
#include "support/Testing.h"

#include <QProcess>

#include <memory>
#include <vector>

namespace vesk {
namespace {

TEST(Application, EndsWithoutFailWhileItsSoundsPlay)
{
    ASSERT_TRUE(soundServer().running());
    // Where the libraries' own teardown still ran, the sound backend's aborted about one such end in fifty: so many
    // ends, a few at a time.
    constexpr int ENDS = 120;
    constexpr int AT_ONCE = 8;
    int failed = 0;
    QString firstFailure;
    for (int started = 0; started < ENDS; started += AT_ONCE) {
        std::vector<std::unique_ptr<QProcess>> programs;
        for (int i = 0; i < AT_ONCE; ++i) {
            programs.push_back(std::make_unique<QProcess>());
            programs.back()->start(END_WHILE_PLAYING, {});
        }
        for (const auto& program : programs) {
            program->waitForFinished(60'000);
            if (program->exitStatus() == QProcess::NormalExit && program->exitCode() == 0)
                continue;
            ++failed;
            if (firstFailure.isEmpty())
                firstFailure = program->readAllStandardError();
        }
    }
    EXPECT_EQ(failed, 0) << firstFailure.toStdString();
}

} // namespace
} // namespace vesk
