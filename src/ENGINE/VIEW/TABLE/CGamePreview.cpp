/*
 * Shows a saved game by laying its snapshot out at full size in a scene scaled to a third. Each
 * setGame() empties that scene and builds it anew, from the background up to the button.
 */
#include "ENGINE/VIEW/TABLE/CGamePreview.h"

#include "ENGINE/VIEW/TABLE/CSnapshotView.h"
#include "LIB/LANG.h"

namespace vesk {

namespace {

constexpr qreal SCALE = 1.0 / 3;

CPicture buttonOf(const CGamePlayer* user)
{
    if (user && user->action() == CGamePlayer::ACTION_ATTACK)
        return CPicture(LANG::localName("RImageButtonBeatOffNormal"));
    if (user && user->action() == CGamePlayer::ACTION_DEFEND)
        return CPicture(LANG::localName("RImageButtonTakeCardsNormal"));
    return {};
}

} // namespace

CGamePreview::CGamePreview(CGameAvatarImageFactory& avatars)
    : _avatars(avatars)
{
    _preview->setScale(SCALE);
    // A point p of the table lands at (p - centre) / 3, which brings the table's centre to the
    // origin.
    _preview->setPos(-AREA.center() * SCALE);
    add<CPictureNode>(CPicture("RImageGamePreviewFrame"), CPictureNode::CENTRE);
    setPointerEnabled(false);
}

void CGamePreview::setGame(CGameModel game)
{
    // Nobody is about to move here, so no card stands out of its fan.
    for (CGamePlayer& player : game.players())
        player.setType(CGamePlayer::PLAYER_REAL);

    _preview->removeChildren();
    _preview->add<CPictureNode>(CPicture("RImageBackgroundC"));
    auto* snapshot = _preview->add<CSnapshotView>(_avatars);
    snapshot->layOut(game);
    // The order counts: the pack is raised last and so lies above the table's cards.
    snapshot->desktop().raise();
    snapshot->pack().raise();
    _preview->add<CPictureNode>(buttonOf(game.getPlayer(0)), CPictureNode::CENTRE)->setPos(CSnapshotView::BUTTON_PLACE);
}

} // namespace vesk
