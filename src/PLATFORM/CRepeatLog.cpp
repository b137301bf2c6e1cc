/*
 * Writes each kind of line up to a quota in a period, and beyond that only counts. write() first
 * closes a period that has run out, then finds the line's kind and writes or counts it.
 * writeCounts() empties the map, and an empty map is what tells write() to begin a new period. One
 * mutex guards the map and the period's start.
 */
#include "PLATFORM/CRepeatLog.h"

#include <QCoreApplication>
#include <QLoggingCategory>

namespace vesk {

namespace {

constexpr int MAX_KIND_WORDS = 6;

void writeLine(const QString& line)
{
    static const QLoggingCategory category("vesk");
    qCInfo(category).noquote() << line;
}

/// A word of a kind has capitals and nothing in lower case: "ERROR", "GET_USER_ID", "(MSG[20005])".
bool isKindWord(QStringView word)
{
    return std::ranges::any_of(word, [](QChar c) { return c.isUpper(); }) &&
           std::ranges::none_of(word, [](QChar c) { return c.isLower(); });
}

/// The counts of the application's last period come out before its statics, the logging's among them, are gone.
void flushAtExit()
{
    CRepeatLog::instance().flush();
}

} // namespace

CRepeatLog::~CRepeatLog()
{
    flush();
}

void CRepeatLog::write(const QString& line)
{
    // A static's initializer runs once, so the exit routine is registered with the first line
    // only.
    static const bool flushesAtExit = (qAddPostRoutine(flushAtExit), true);
    Q_UNUSED(flushesAtExit)

    const std::scoped_lock lock(_mutex);
    const CClock::Duration now = CClock::instance().elapsed();
    if (!_kinds.empty() && now - _periodStart >= PERIOD)
        writeCounts();
    if (_kinds.empty())
        _periodStart = now;

    QString kind = kindOf(line);
    // The empty kind gathers both the lines without a kind and those of kinds beyond the limit.
    // Its own entry may come on top, which makes at most 33.
    if (!_kinds.contains(kind) && std::ssize(_kinds) >= MAX_KINDS)
        kind.clear();
    Kind& counts = _kinds[kind];
    if (counts.written < LINES_PER_KIND) {
        ++counts.written;
        writeLine(line);
    } else {
        ++counts.counted;
    }
}

void CRepeatLog::flush()
{
    const std::scoped_lock lock(_mutex);
    writeCounts();
}

QString CRepeatLog::kindOf(const QString& line)
{
    // `end` is where the kind stops so far. "MOVE REFUSED: seat 3" moves it to 4 and then to 12,
    // before the colon, which ends the search. "Move refused" leaves it at 0, the empty kind.
    qsizetype end = 0;
    for (int words = 0; words < MAX_KIND_WORDS && end < line.size(); ++words) {
        const qsizetype start = words ? end + 1 : 0;
        qsizetype wordEnd = line.indexOf(' ', start);
        if (wordEnd < 0)
            wordEnd = line.size();
        QStringView word = QStringView(line).sliced(start, wordEnd - start);
        const bool last = word.endsWith(':');
        if (last)
            word.chop(1);
        if (!isKindWord(word))
            break;
        end = start + word.size();
        if (last)
            break;
    }
    return line.left(end);
}

// The caller must hold _mutex.
void CRepeatLog::writeCounts()
{
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(PERIOD).count();
    for (const auto& [kind, counts] : std::exchange(_kinds, {})) {
        if (counts.counted > 0)
            writeLine(QString("%1 … %2 more such lines within %3 s")
                          .arg(kind.isEmpty() ? QString("LINES OF NO KIND") : kind)
                          .arg(counts.counted)
                          .arg(seconds));
    }
}

} // namespace vesk
