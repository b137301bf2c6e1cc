/*
 * Trims, encodes, hashes and splits texts, with no state of its own, so calls need no order.
 * toLocalText() builds on trim().
 */
#include "LIB/CStringUtils.h"

#include <QCryptographicHash>

namespace vesk {

QString CStringUtils::trim(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.contains('\n') ? QString() : trimmed;
}

QString CStringUtils::base64_encode(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

QString CStringUtils::base64_decode(const QString& text)
{
    return QString::fromUtf8(QByteArray::fromBase64(text.toLatin1()));
}

QString CStringUtils::md5(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

QStringList CStringUtils::split(const QString& list, QStringView separator)
{
    // QString::split() would make one empty item out of the empty text.
    return list.isEmpty() ? QStringList() : list.split(separator.toString());
}

std::vector<QByteArrayView> CStringUtils::firstItems(QByteArrayView list, char separator, std::size_t count)
{
    std::vector<QByteArrayView> items;
    // `start` may equal the size, so a separator at the end still yields its empty item: "a|"
    // gives "a" and "". The views point into the bytes of `list`, which must outlive them.
    for (qsizetype start = 0; items.size() < count && start <= list.size();) {
        const qsizetype bar = list.indexOf(separator, start);
        const qsizetype end = bar < 0 ? list.size() : bar;
        items.push_back(list.sliced(start, end - start));
        start = end + 1;
    }
    items.resize(count);
    return items;
}

QString CStringUtils::replaceFirst(QString text, const QString& before, const QString& after)
{
    if (const auto position = text.indexOf(before); position >= 0)
        text.replace(position, before.size(), after);
    return text;
}

QString toLocalText(const QString& value, const QString& local)
{
    const QStringList entries = CStringUtils::trim(value).split("||");
    for (const QString& entry : entries) {
        if (const QStringList pieces = entry.split('|'); pieces.size() > 1 && pieces[0] == local)
            return pieces[1];
    }
    // Splitting gives at least one entry, even for the empty text. "en|Hello" falls back to
    // "Hello"; "Hello" has no second piece and comes back whole.
    return entries.first().split('|').value(1, entries.first());
}

} // namespace vesk
