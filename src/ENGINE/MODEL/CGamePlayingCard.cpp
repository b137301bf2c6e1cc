/*
 * Stores a card of a hand as JSON: its two-digit text under one key, its three marks under keys of
 * their own.
 */
#include "ENGINE/MODEL/CGamePlayingCard.h"

#include "PLATFORM/CJsonObject.h"

namespace vesk {

QString CGamePlayingCard::serializeToJSON() const
{
    return CJsonObject{{"card", serialize()}, {"selected", _selected}, {"enabled", _enabled}, {"hide", _hide}}.toText();
}

void CGamePlayingCard::restoreFromJSON(const QString& text)
{
    const auto json = CJsonObject::parse(text);
    const auto card = json ? json->findText("card") : std::nullopt;
    if (!card)
        return;
    // Reached just when a card was found, so otherwise the old card and its marks stay together.
    restore(*card);
    _selected = json->flag("selected");
    _enabled = json->flag("enabled");
    _hide = json->flag("hide");
}

} // namespace vesk
