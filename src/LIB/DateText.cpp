/*
 * Writes a time as English text, local with its offset or universal, and reads both forms back
 * through one pattern into UTC.
 */
#include "LIB/DateText.h"

#include <QLocale>
#include <QRegularExpression>

namespace vesk {

namespace {

QString write(const QDateTime& time, QStringView format)
{
    return time.isValid() ? QLocale::c().toString(time, format) : "Invalid Date";
}

/// "+0330" for three and a half hours east.
QString offsetText(int seconds)
{
    return (seconds < 0 ? '-' : '+') + QTime(0, 0).addSecs(std::abs(seconds)).toString("HHmm");
}

} // namespace

QString toLocalDateText(const QDateTime& time)
{
    const QDateTime local = time.toLocalTime();
    // The offset goes inside the quotes of the format, so toString() copies it as it stands.
    return write(local, QString("ddd MMM d HH:mm:ss 'GMT%1' yyyy").arg(offsetText(local.offsetFromUtc())));
}

QString toUniversalDateText(const QDateTime& time)
{
    return write(time.toUTC(), u"ddd MMM d HH:mm:ss yyyy 'UTC'");
}

QDateTime fromDateText(const QString& text)
{
    static const QRegularExpression form(
        QRegularExpression::anchoredPattern(R"(\w{3} (?<day>\w{3} \d\d?) (?<time>\d\d:\d\d:\d\d) )"
                                            R"((?:GMT(?<offset>[+-]\d{4}) (?<year>\d{4})|(?<utcYear>\d{4}) UTC))"));
    const auto match = form.match(text);
    // At most one of the two years is captured, so joining them gives the one that matched.
    // Without a match all captures are empty and the date is invalid.
    const QString dateText = match.captured("day") + ' ' + match.captured("year") + match.captured("utcYear");
    const QDate date = QLocale::c().toDate(dateText, "MMM d yyyy");
    const QTime time = QTime::fromString(match.captured("time"), Qt::ISODate);
    if (!date.isValid() || !time.isValid())
        return {};

    // "+0330" becomes 330, then 3 * 60 + 30 = 210 minutes to subtract. "-0330" gives -210, as
    // division and remainder both keep the sign. The UTC form has no offset and gives 0.
    const int offset = match.captured("offset").toInt();
    return QDateTime(date, time, Qt::UTC).addSecs(-60LL * (offset / 100 * 60 + offset % 100));
}

bool isEarlier(const QDateTime& time, const QDateTime& other)
{
    return time.isValid() && other.isValid() && time < other;
}

} // namespace vesk
