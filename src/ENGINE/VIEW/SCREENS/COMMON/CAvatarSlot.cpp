/*
 * Shows one seat by switching nodes that the constructor has made, and fills a row of seats from a
 * game's players. playersWith() picks the players by status, and seatPlayers() deals them out to
 * the slots through setPlayer(). A slot copies what it shows and does not hold on to the player.
 */
#include "ENGINE/VIEW/SCREENS/COMMON/CAvatarSlot.h"

#include "LIB/LANG.h"
#include "PLATFORM/SCENE/CPictureNode.h"

namespace vesk {

namespace {

constexpr qreal AVATAR_SCALE = 0.5;
constexpr QPointF NAME_PLACE(0, 30);
constexpr QPointF HEADING_PLACE(0, -43);

} // namespace

CAvatarSlot::CAvatarSlot(CGameAvatarImageFactory& avatars, QPointF centre, int pitch, bool checked)
{
    setPos(centre);
    add<CPictureNode>(CPicture("RImageVacancyB"), CPictureNode::CENTRE);

    _avatar = add<CGameAvatarView>(avatars);
    _avatar->setScale(AVATAR_SCALE);
    _avatar->setChecked(checked);
    _avatar->hide();

    const CTextStyle style{.family = "Verdana", .size = 8, .alignment = Qt::AlignHCenter};
    _name = add<CTextLine>(style, NAME_PLACE, pitch);
    _heading = add<CTextLine>(style, HEADING_PLACE, pitch);
}

void CAvatarSlot::setPlayer(const CGamePlayer* player)
{
    // The vacancy picture is never hidden; only the avatar comes and goes. A vacant seat also
    // loses its name, but the hidden avatar keeps its last image.
    _avatar->setVisible(player != nullptr);
    _name->setLine(player ? LANG::localText(player->name()) : QString());
    if (player) {
        _avatar->setImageSrc(player->imageSrc());
        _avatar->setNpc(player->type() == CGamePlayer::PLAYER_NPC);
    }
}

void CAvatarSlot::setPartner(bool partner)
{
    _heading->setLine(partner ? LANG::getString("LANG_PARTNER") : QString());
}

std::vector<CGamePlayer> playersWith(const CGameModel& game, const QList<CGamePlayer::Status>& statuses)
{
    std::vector<CGamePlayer> players = game.players();
    std::erase_if(players, [&](const CGamePlayer& player) { return !statuses.contains(player.status()); });
    return players;
}

void seatPlayers(std::span<CAvatarSlot* const> slots, std::span<const CGamePlayer> players)
{
    // With four slots and two players, slots 2 and 3 get null and so become vacant, whoever sat
    // there before. Players beyond the last slot are not shown.
    for (std::size_t i = 0; i < slots.size(); ++i)
        slots[i]->setPlayer(i < players.size() ? &players[i] : nullptr);
}

} // namespace vesk
