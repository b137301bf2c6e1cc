/*
 * Looks up a row's values by column name.
 */
#include "PLATFORM/DATABASE/CSqlRow.h"

#include <stdexcept>

namespace vesk {

QDateTime CSqlRow::time(std::string_view column) const
{
    // The Z marks the text as UTC, which Qt would otherwise take for local time. NULL gives an
    // invalid time.
    return QDateTime::fromString(text(column) + 'Z', Qt::ISODate);
}

const QVariant& CSqlRow::value(std::string_view column) const
{
    const auto found = _values.find(column);
    if (found == _values.end())
        throw std::out_of_range("no column is named " + std::string(column));
    return found->second;
}

} // namespace vesk
