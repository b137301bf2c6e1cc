/*
 * Copies an object's JSON text piece by piece around the separators in it, escaping their middles.
 */
#include "ENGINE/MODEL/Lists.h"

#include "PLATFORM/CJsonObject.h"

namespace vesk {

QString toListItem(const CJsonObject& object)
{
    const QString json = object.toText();
    const QStringView view = json;
    QString item;
    qsizetype copied = 0;
    // The search goes on at the closing bar, since it can open another separator, as in "|*|+|".
    for (auto bar = view.indexOf('|'); bar >= 0; bar = view.indexOf('|', bar + 1)) {
        const QStringView run = view.mid(bar, 3);
        if (run == SEAT_SEPARATOR || run == LIST_SEPARATOR || run == RATING_SEPARATOR) {
            item += view.sliced(copied, bar + 1 - copied);
            item += "\\u00" + QString::number(run[1].unicode(), 16);
            copied = bar + 2;
        }
    }
    return copied == 0 ? json : item.append(view.sliced(copied));
}

} // namespace vesk
