/*
 * Creates the views for the largest number of seats once, and from then on layOut() only fills,
 * moves, shows and hides them. CGameModel gives the places for the number of players; a hand or
 * table without one is hidden. Each seat's hand is laid out before its avatar, because the name
 * plate takes its text from the hand.
 */
#include "ENGINE/VIEW/TABLE/CSnapshotView.h"

#include "ENGINE/VIEW/TABLE/CGameAvatarLabelBox.h"
#include "ENGINE/VIEW/TABLE/CGameAvatarView.h"
#include "LIB/LANG.h"

namespace vesk {

namespace {

/// From the lower edge of an avatar to the middle of its name plate.
constexpr qreal NAME_GAP = 5;

// Serves the hands and the desktop alike. update() comes last, since it lays the cards out by the
// vid just set, and it also runs for a hidden view, so that an emptied hand gives up its old
// cards.
template <typename View>
void put(View& view, const std::optional<CViewPlace>& place)
{
    if (place) {
        view.setPos(place->x, place->y);
        if (view.rotation() != place->rotation)
            view.setRotation(place->rotation);
        view.setVid(place->vid);
    }
    view.setVisible(place.has_value());
    view.update();
}

} // namespace

CSnapshotView::CSnapshotView(CGameAvatarImageFactory& avatars)
{
    _desktop->setPos(AREA.center());
    // Children added later lie on top: the desktop at the bottom, then seat after seat, each with
    // its avatar and plate above its hand, and the pack above them all.
    for (int seat = 0; seat < CGameModel::MAX_PLAYERS; ++seat) {
        _players[seat] = add<CGamePlayerView>();
        _playerAvatars[seat] = add<CGameAvatarView>(avatars);
        _playerNames[seat] = add<CGameAvatarLabelBox>();
    }
    _pack = add<CGamePackPlayingCardsView>();
    _pack->setPos(STOCK_PLACE);
}

void CSnapshotView::layOut(const CGameModel& game)
{
    for (int seat = 0; seat < CGameModel::MAX_PLAYERS; ++seat) {
        layOutHand(game, seat);
        layOutAvatar(game, seat);
    }
    layOutPack(game);
    layOutDesktop(game);
}

void CSnapshotView::updateCards()
{
    for (const CGamePlayerView* hand : _players) {
        for (CGamePlayingCardView* card : hand->cards())
            card->update();
    }
    _desktop->updateCards();
    _pack->update();
}

void CSnapshotView::softenNames()
{
    for (CGameAvatarLabelBox* plate : _playerNames)
        plate->setSoftened(true);
}

void CSnapshotView::layOutHand(const CGameModel& game, int seat)
{
    CGamePlayerView& hand = *_players[seat];
    const auto place = CGameModel::getPosPlayer(game.countPlayers(), seat);
    // Done before the place is looked at, so that an empty seat ends up without cards and an
    // occupied one does not collect those of the previous snapshot as well.
    hand.playerCleanupCards();
    if (place) {
        const CGamePlayer& player = game.players()[seat];
        hand.setPlayerType(player.type());
        hand.setPlayerName(LANG::localText(player.name()));
        hand.setPlayerID(player.id());
        // The game screen reads this back from the hand when a card is dropped, to tell an attack
        // from a defence.
        hand.setPlayerAction(player.action());
        for (const CGamePlayer::Record& card : player.cards())
            hand.playerPutCard(card);
    }
    put(hand, place);
}

void CSnapshotView::layOutAvatar(const CGameModel& game, int seat)
{
    CGameAvatarView& avatar = *_playerAvatars[seat];
    CGameAvatarLabelBox& plate = *_playerNames[seat];
    const CAvatarPlace place = CGameModel::getPosAvatar(game.countPlayers(), seat).value_or(CAvatarPlace());
    avatar.setVisible(place.visible);
    plate.setVisible(place.visible);
    if (!place.visible)
        return;
    avatar.setImageSrc(game.players()[seat].imageSrc());
    avatar.setPos(place.x, place.y);
    avatar.stretchTo(QSizeF(place.width, place.height()));
    // The avatar's position is its centre, so half the height leads to its lower edge: at y 100
    // and height 60, the plate is centred on 135.
    plate.setPos(place.x, place.y + place.height() / 2 + NAME_GAP);
    plate.setText(_players[seat]->playerName());
}

void CSnapshotView::layOutPack(const CGameModel& game)
{
    const CGameModel::Status status = game.gameStatus();
    _pack->setSize(game.packCards().size());
    _pack->setTrumpCard(game.packCards().trumpCard());
    // While there is no game or the cards are being shuffled, no stock is shown.
    _pack->setVisible(status != CGameModel::STATUS_SHUFFLING && status != CGameModel::STATUS_NONE);
    _pack->update();
}

void CSnapshotView::layOutDesktop(const CGameModel& game)
{
    for (int slot = 0; slot < CGameDesktop::SLOT_COUNT; ++slot) {
        // All slots are written, the empty ones too, so that no card of the previous snapshot
        // stays on the table.
        _desktop->putAttackCard(slot, game.desktop().peekAttackCard(slot));
        _desktop->putDefendCard(slot, game.desktop().peekDefendCard(slot));
    }
    // Seat 0 stands in when nobody attacks or defends, so that a place can be asked for in any
    // state.
    const int attacker = game.seatOf(game.gameAttackerID()).value_or(0);
    const int defender = game.seatOf(game.gameDefenderID()).value_or(0);
    put(*_desktop, CGameModel::getPosDesktop(game.countPlayers(), attacker, defender));
}

} // namespace vesk
