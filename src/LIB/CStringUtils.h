#pragma once

#include <QStringList>

#include <functional>
#include <vector>

namespace vesk {

/// Small text tools that both halves use.
class CStringUtils {
public:
    CStringUtils() = delete;

    /// The one line of a text without the white space around it. A text of several lines gives the empty text.
    static QString trim(const QString& text);

    static QString base64_encode(const QString& text);
    static QString base64_decode(const QString& text);

    /// The MD5 digest of a text's UTF-8 bytes, as 32 lower-case hexadecimal digits.
    static QString md5(const QString& text);

    /// The items of a list that travels as text. The empty text has none.
    static QStringList split(const QString& list, QStringView separator);

    /// The first `count` items of a list in UTF-8, those that it lacks empty. What lies beyond them is not looked at.
    static std::vector<QByteArrayView> firstItems(QByteArrayView list, char separator, std::size_t count);

    /// Writes each item with `toText` and joins the texts to a list.
    template <typename Items, typename ToText>
    static QString join(const Items& items, QStringView separator, ToText toText)
    {
        QStringList texts;
        for (const auto& item : items)
            texts.append(std::invoke(toText, item));
        return texts.join(separator);
    }

    /// Replaces the first occurrence only.
    static QString replaceFirst(QString text, const QString& before, const QString& after);
};

/// Picks the language `local` out of a text such as "ru|Привет||en|Hello", or else its first entry. A plain text
/// comes back trimmed.
QString toLocalText(const QString& value, const QString& local);

} // namespace vesk
