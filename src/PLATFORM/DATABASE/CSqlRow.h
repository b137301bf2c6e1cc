#pragma once

#include <QDateTime>
#include <QVariant>

#include <map>
#include <string>
#include <string_view>

namespace vesk {

/// A row that a query found, by the names of its columns. NULL reads as 0 or the empty text; asking for a column that
/// the query does not have is a bug, and throws std::out_of_range.
class CSqlRow {
public:
    using Values = std::map<std::string, QVariant, std::less<>>;

    explicit CSqlRow(Values values)
        : _values(std::move(values))
    {}

    int integer(std::string_view column) const { return value(column).toInt(); }
    bool flag(std::string_view column) const { return integer(column) != 0; }
    double real(std::string_view column) const { return value(column).toDouble(); }
    QString text(std::string_view column) const { return value(column).toString(); }

    /// Reads what datetime() wrote.
    QDateTime time(std::string_view column) const;

    bool operator==(const CSqlRow&) const = default;

private:
    const QVariant& value(std::string_view column) const;

    Values _values;
};

} // namespace vesk
