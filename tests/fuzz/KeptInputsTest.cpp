/*
 * Replays each stored fuzzing input through the host, so that an input that once mattered keeps
 * being checked in the ordinary tests.
 */
#include "fuzz/CFuzzedHost.h"
#include "support/Testing.h"

#include <QDir>

namespace vesk {
namespace {

TEST(Fuzzing, TheHostWithstandsEveryKeptInput)
{
    const CFuzzedHost host;
    const QFileInfoList inputs = QDir(KEPT_INPUTS).entryInfoList(QDir::Files);
    // Without this, an empty or mistaken folder would pass with nothing tested.
    ASSERT_FALSE(inputs.isEmpty());
    for (const QFileInfo& input : inputs) {
        QFile file(input.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_NO_THROW(host.serve(file.readAll())) << input.fileName();
    }
}

} // namespace
} // namespace vesk
