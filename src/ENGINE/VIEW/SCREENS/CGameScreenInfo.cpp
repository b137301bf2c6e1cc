/*
 * Shows one player by handing the parts of a record to the name picture, the avatar and the
 * counters.
 */
#include "ENGINE/VIEW/SCREENS/CGameScreenInfo.h"

#include "ENGINE/VIEW/FONTS/CFontVerdana12pt.h"
#include "ENGINE/VIEW/SCREENS/COMMON/FittedText.h"

namespace vesk {

namespace {

constexpr int NAME_WIDTH = 400;

} // namespace

CGameScreenInfo::CGameScreenInfo(CGameAvatarImageFactory& avatars)
    : CPaperScreen("RImageTitleInfo")
    , _avatar(add<CGameAvatarView>(avatars))
{
    _name->setPos(100, 135);
    _avatar->setPos(140, 220);
    _info->setPos(220, 170);
    addButton("RImageButtonOk", EVENT_PLAYER_INFO, {MIDDLE, 370});
    // An empty record takes the same path as a real one, so the parts are set up before the first
    // player comes.
    setPlayer(CGameUserEntity());
}

void CGameScreenInfo::setPlayer(const std::optional<CGameUserEntity>& player)
{
    if (!player)
        return;
    _name->setPicture(
        fittedText(NAME_WIDTH, CFontVerdana12pt::FONTNAME, player->canonicalName(), CFontVerdana12pt::BLACK));
    _avatar->setImageSrc(player->imageSrc);
    // Set for every record, so that nothing of an NPC shown before stays with the next player.
    _avatar->setNpc(player->type == CGamePlayer::PLAYER_NPC);
    _info->setTotals(*player);
}

} // namespace vesk
