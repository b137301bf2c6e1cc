/*
 * Checks the limiter that stands behind debugLog and keeps repeated lines from flooding the log. A
 * line's kind is taken from its opening capitals; within a period each kind gets a fixed number of
 * lines in full, and the rest are only counted and summed up in one line afterwards. The tests
 * capture the log's output and follow the kinds, the period and the bound on how many kinds are
 * tracked.
 */
#include "PLATFORM/CRepeatLog.h"

#include "PLATFORM/Log.h"
#include "support/CLogCapture.h"
#include "support/CManualClock.h"
#include "support/Testing.h"

namespace vesk {
namespace {

using testing::ElementsAre;

TEST(RepeatLog, TellsALinesKindByTheCapitalsThatBeginIt)
{
    // The kind ends at the first colon or before the first word that is not all capitals, so
    // "Connection" and "SQLite" do not count, while digits and brackets within a word do.
    const std::pair<QString, QString> cases[] = {
        {"UNKNOWN SERVER MESSAGE: 20031", "UNKNOWN SERVER MESSAGE"},
        {"MOVE REFUSED: not the seat's turn in game 1", "MOVE REFUSED"},
        {"REMOTE CLIENT ERROR: AMF VALUE: broken", "REMOTE CLIENT ERROR"},
        {"LAN CLIENT WATCHDOG", "LAN CLIENT WATCHDOG"},
        {"SERVER ERROR (MSG[20005]) Not Found", "SERVER ERROR (MSG[20005])"},
        {"MSG[20005] Connection refused", "MSG[20005]"},
        {"database is locked", ""},
        {"SQLite error", ""},
        {"", ""},
    };
    for (const auto& [line, kind] : cases)
        EXPECT_EQ(CRepeatLog::kindOf(line), kind) << line;
}

TEST(RepeatLog, WritesTheFirstLinesOfEachKindInAPeriodAndCountsTheRest)
{
    CManualClock clock;
    const CLogCapture log;
    // A fuzzing peer's unknown requests are all different; a client that keeps making a move that the rules refuse
    // repeats one line.
    for (int msgID = 0; msgID < 5000; ++msgID)
        debugLog("UNKNOWN SERVER MESSAGE: " + QString::number(msgID));
    for (int move = 0; move < 2000; ++move)
        debugLog("MOVE REFUSED: not the seat's turn in game 1");
    debugLog("database is locked");
    constexpr int IN_FULL = CRepeatLog::LINES_PER_KIND;
    ASSERT_EQ(log.lines().size(), 2 * IN_FULL + 1);
    EXPECT_EQ(log.lines().first(), "UNKNOWN SERVER MESSAGE: 0");
    EXPECT_EQ(log.lines().at(IN_FULL - 1), "UNKNOWN SERVER MESSAGE: " + QString::number(IN_FULL - 1));
    EXPECT_EQ(log.lines().at(IN_FULL), "MOVE REFUSED: not the seat's turn in game 1");

    // One millisecond before the period ends, a differently worded refusal still joins the old
    // count: 2000 - 20 + 1 = 1981. The line after it opens a new period, and the summaries come
    // before it. "database is locked" stayed within its allowance and gets no summary.
    clock.advance(CRepeatLog::PERIOD - 1ms);
    debugLog("MOVE REFUSED: the card is not in the seat's hand in game 1");
    clock.advance(1ms);
    debugLog("MOVE REFUSED: the card is not in the seat's hand in game 2");
    EXPECT_THAT(log.lines().mid(2 * IN_FULL + 1),
                ElementsAre("MOVE REFUSED … 1981 more such lines within 10 s",
                            "UNKNOWN SERVER MESSAGE … 4980 more such lines within 10 s",
                            "MOVE REFUSED: the card is not in the seat's hand in game 2"));
}

TEST(RepeatLog, KeepsTheKindsThemselvesBounded)
{
    const CLogCapture log;
    // The first MAX_KINDS kinds write all their 10 lines, being under the allowance of 20. The
    // other nine tenths share a single allowance.
    constexpr int KINDS = 10 * CRepeatLog::MAX_KINDS;
    for (int kind = 0; kind < KINDS; ++kind) {
        for (int line = 0; line < 10; ++line)
            debugLog(QString("KIND%1: line %2").arg(kind).arg(line));
    }
    // The kinds beyond the bound are lines of no kind together.
    EXPECT_EQ(log.lines().size(), 10 * CRepeatLog::MAX_KINDS + CRepeatLog::LINES_PER_KIND);
    // Flushing writes the pending counts without waiting for the period to end.
    CRepeatLog::instance().flush();
    EXPECT_EQ(log.lines().last(), QString("LINES OF NO KIND … %1 more such lines within 10 s")
                                      .arg(10 * (KINDS - CRepeatLog::MAX_KINDS) - CRepeatLog::LINES_PER_KIND));
}

} // namespace
} // namespace vesk
