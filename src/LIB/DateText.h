#pragma once

#include <QDateTime>
#include <QString>

// The two forms in which a time travels. Their day and month names are English, whatever the user's language.
namespace vesk {

/// "Sat Mar 7 09:05:00 GMT+0300 2026"
QString toLocalDateText(const QDateTime& time);

/// "Sat Mar 7 06:05:00 2026 UTC"
QString toUniversalDateText(const QDateTime& time);

/// Reads either form; any other text gives an invalid time.
QDateTime fromDateText(const QString& text);

/// An invalid time is neither earlier nor later than any other.
bool isEarlier(const QDateTime& time, const QDateTime& other);

} // namespace vesk
