/*
 * Puts Boost.JSON behind Qt's types: texts are UTF-16 outside and UTF-8 inside. A syntax error
 * gives an empty result and not an exception. The find functions check a member's type before they
 * read it, and hand out copies, except for findUtf8(), which gives a view into the object.
 */
#include "PLATFORM/CJsonObject.h"

#include <QStringDecoder>

#include <boost/json/parse.hpp>
#include <boost/json/serializer.hpp>

#include <array>
#include <cmath>
#include <limits>

namespace vesk {

namespace json = boost::json;

namespace {

/// What the writer hands over at a time.
constexpr std::size_t WRITE_PIECE = std::size_t{16} * 1024;

// Neither overload copies: a view is good only while the bytes behind it live.
json::string_view viewOf(QByteArrayView bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

QByteArrayView viewOf(json::string_view bytes)
{
    return {bytes.data(), static_cast<qsizetype>(bytes.size())};
}

QString fromUtf8(json::string_view bytes)
{
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

} // namespace

CJsonValue::CJsonValue(bool flag)
    : _value(flag)
{}

CJsonValue::CJsonValue(int number)
    : _value(number)
{}

CJsonValue::CJsonValue(qint64 number)
    : _value(number)
{}

// 5.0 is kept as the integer 5 and 2.5 as a real. A whole number too large for an int, such as
// 1e10, stays a real.
CJsonValue::CJsonValue(double number)
{
    // A whole number is written without an exponent; JSON has no form for one that is not finite, which stays null.
    if (const auto whole = wholePart(number); whole && *whole == number)
        _value = *whole;
    else if (std::isfinite(number))
        _value = number;
}

CJsonValue::CJsonValue(const char* text)
    : _value(text)
{}

// The temporary UTF-8 array lives until the value has made its own copy of the bytes.
CJsonValue::CJsonValue(const QString& text)
    : _value(viewOf(text.toUtf8()))
{}

CJsonValue::CJsonValue(const CJsonObject& object)
    : _value(object._object)
{}

// The size only reserves room. A key given twice keeps its last value.
CJsonObject::CJsonObject(std::initializer_list<Member> members)
    : _object(members.size())
{
    for (const auto& [key, value] : members)
        set(key, value);
}

std::optional<CJsonObject> CJsonObject::parse(QString text)
{
    const QByteArray utf8 = text.toUtf8();
    // This frees the memory only if the caller moved its text in and no other QString shares it.
    text.clear();
    return parseUtf8(utf8);
}

std::optional<CJsonObject> CJsonObject::parseUtf8(QByteArrayView text)
{
    boost::system::error_code error;
    auto value = json::parse(viewOf(text), error);
    // Valid JSON of another type, such as an array or a number, is refused too.
    if (error || !value.is_object())
        return std::nullopt;
    CJsonObject parsed;
    parsed._object = std::move(value.get_object());
    return parsed;
}

std::vector<CJsonObject> CJsonObject::parseList(const QString& text)
{
    boost::system::error_code error;
    auto list = json::parse(viewOf(text.toUtf8()), error);
    std::vector<CJsonObject> objects;
    if (!error && list.is_array()) {
        // Items of other types are skipped, so an index in the result need not match one in the
        // array: [1, {}] gives one object.
        for (auto& item : list.get_array()) {
            if (item.is_object())
                objects.emplace_back()._object = std::move(item.get_object());
        }
    }
    return objects;
}

QString CJsonObject::toText() const
{
    // Widened a piece at a time: a whole UTF-8 copy of a large object would be held beside its UTF-16 text.
    json::serializer writer;
    writer.reset(&_object);
    // The decoder keeps its state between pieces, so a character whose bytes are split over two
    // reads still comes out whole.
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text;
    std::array<char, WRITE_PIECE> piece;
    while (!writer.done())
        text += decoder.decode(viewOf(writer.read(piece.data(), piece.size())));
    return text;
}

void CJsonObject::set(Key key, CJsonValue value)
{
    _object.insert_or_assign(key, std::move(value._value));
}

std::optional<bool> CJsonObject::findFlag(Key key) const
{
    const auto* value = _object.if_contains(key);
    return value && value->is_bool() ? std::optional(value->get_bool()) : std::nullopt;
}

std::optional<int> CJsonObject::findInteger(Key key) const
{
    // A double holds every int exactly, so nothing is lost on the way. 7.9 gives 7, -7.9 gives -7,
    // and 3e9 gives nothing.
    const auto number = findReal(key);
    return number ? wholePart(*number) : std::nullopt;
}

std::optional<double> CJsonObject::findReal(Key key) const
{
    const auto* value = _object.if_contains(key);
    // Integers count as numbers here too; beyond 2^53 one may be rounded.
    return value && value->is_number() ? std::optional(value->to_number<double>()) : std::nullopt;
}

std::optional<QString> CJsonObject::findText(Key key) const
{
    const auto* value = _object.if_contains(key);
    return value && value->is_string() ? std::optional(fromUtf8(value->get_string())) : std::nullopt;
}

std::optional<QByteArrayView> CJsonObject::findUtf8(Key key) const
{
    const auto* value = _object.if_contains(key);
    // The view points into the object's own storage, so setting or taking a member can end it
    // before the object goes.
    return value && value->is_string() ? std::optional(viewOf(json::string_view(value->get_string()))) : std::nullopt;
}

std::optional<CJsonObject> CJsonObject::findObject(Key key) const
{
    const auto* value = _object.if_contains(key);
    if (!value || !value->is_object())
        return std::nullopt;
    CJsonObject found;
    found._object = value->get_object();
    return found;
}

std::optional<CJsonValue> CJsonObject::findValue(Key key) const
{
    const auto* value = _object.if_contains(key);
    if (!value)
        return std::nullopt;
    CJsonValue found;
    found._value = *value;
    return found;
}

std::optional<CJsonValue> CJsonObject::takeValue(Key key)
{
    const auto member = _object.find(key);
    if (member == _object.end())
        return std::nullopt;
    CJsonValue taken;
    // Moved out before the erase, which destroys the member.
    taken._value = std::move(member->value());
    _object.erase(member);
    return taken;
}

std::optional<int> wholePart(double number)
{
    const double whole = std::trunc(number);
    // The range has to be checked before the cast, which is undefined for a number that does not
    // fit. NaN fails the comparisons and so gives nothing.
    const bool fits = whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max();
    return fits ? std::optional(static_cast<int>(whole)) : std::nullopt;
}

} // namespace vesk
