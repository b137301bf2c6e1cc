#pragma once

#include <QByteArrayView>
#include <QString>

#include <boost/json/value.hpp>

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

namespace vesk {

class CJsonObject;

/// Any JSON value, made implicitly from the types that the game writes.
class CJsonValue {
public:
    CJsonValue(std::nullptr_t = nullptr) {}
    CJsonValue(bool flag);
    CJsonValue(int number);
    CJsonValue(qint64 number);
    CJsonValue(double number);
    CJsonValue(const char* text);
    CJsonValue(const QString& text);
    CJsonValue(const CJsonObject& object);

    bool isNull() const { return _value.is_null(); }

private:
    friend class CJsonObject;

    boost::json::value _value;
};

/// A JSON object that keeps its keys in order and is lenient to read: whatever the text held, no reader fails.
class CJsonObject {
public:
    using Key = std::string_view;

    struct Member {
        Key key;
        CJsonValue value;
    };

    CJsonObject() = default;
    CJsonObject(std::initializer_list<Member> members);

    /// Nothing for a text that is not a JSON object. A text that is handed over is freed before it is parsed.
    static std::optional<CJsonObject> parse(QString text);
    static std::optional<CJsonObject> parseUtf8(QByteArrayView text);

    /// The objects in a JSON array; none for any other text.
    static std::vector<CJsonObject> parseList(const QString& text);

    QString toText() const;

    void set(Key key, CJsonValue value);

    // Nothing for a member that is missing or of another type. An integer drops its fraction, and one that does not
    // fit an int counts as mistyped.
    std::optional<bool> findFlag(Key key) const;
    std::optional<int> findInteger(Key key) const;
    std::optional<double> findReal(Key key) const;
    std::optional<QString> findText(Key key) const;
    /// A text as it is kept, in UTF-8, for as long as the object lives: a large one is read without a copy.
    std::optional<QByteArrayView> findUtf8(Key key) const;
    std::optional<CJsonObject> findObject(Key key) const;
    std::optional<CJsonValue> findValue(Key key) const;

    /// Moves a member out of the object, which a large one is worth.
    std::optional<CJsonValue> takeValue(Key key);

    // The same, with false, 0 or the empty text in place of nothing.
    bool flag(Key key) const { return findFlag(key).value_or(false); }
    int integer(Key key) const { return findInteger(key).value_or(0); }
    double real(Key key) const { return findReal(key).value_or(0); }
    QString text(Key key) const { return findText(key).value_or(QString()); }

private:
    friend class CJsonValue;

    boost::json::object _object;
};

/// The whole part of `number`, or nothing when that does not fit an int.
std::optional<int> wholePart(double number);

} // namespace vesk
