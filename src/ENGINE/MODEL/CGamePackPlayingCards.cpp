/*
 * Writes and reads the pack's size and trump as JSON. Text that does not parse changes nothing,
 * and one without a trump keeps the present card.
 */
#include "ENGINE/MODEL/CGamePackPlayingCards.h"

#include "PLATFORM/CJsonObject.h"

namespace vesk {

QString CGamePackPlayingCards::serializeToJSON() const
{
    return CJsonObject{{"size", _size}, {"trump", _trumpCard.serialize()}}.toText();
}

void CGamePackPlayingCards::restoreFromJSON(const QString& text)
{
    const auto json = CJsonObject::parse(text);
    if (!json)
        return;
    _size = json->integer("size");
    if (const auto trump = json->findText("trump"))
        _trumpCard.restore(*trump);
}

} // namespace vesk
