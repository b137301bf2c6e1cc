#pragma once

#include "ENGINE/MODEL/CGamePlayer.h"
#include "ENGINE/VIEW/TABLE/CGamePlayingCardView.h"
#include "ENGINE/VIEW/TABLE/Fans.h"
#include "LIB/WIDGETS/CComponent.h"

namespace vesk {

/// A seat's hand as a fan of cards. The user drags the playable ones out of it: it reports EVENT_PLAYER_CARD_SELECT
/// when one is picked up, and EVENT_PLAYER_CARD_GO when that is dropped on the table.
class CGamePlayerView : public CComponent {
    Q_OBJECT

public:
    static constexpr int VID_HORZ = 0;
    static constexpr int VID_VERT = 1;

    CGamePlayerView();

    /// Chooses the fan for the next update().
    void setVid(int vid) { _fan = vid == VID_VERT ? Fan::VERTICAL : Fan::HORIZONTAL; }

    /// Disabling it puts a dragged or dropped card back.
    void setEnabled(bool enabled);

    /// Lays the record's cards out. A drag goes on.
    void update();

    // The seat's record; the cards on show follow it at the next update().
    CGamePlayer::Type playerType() const { return _player.type(); }
    void setPlayerType(CGamePlayer::Type type) { _player.setType(type); }
    const QString& playerName() const { return _player.name(); }
    void setPlayerName(const QString& name) { _player.setName(name); }
    int playerID() const { return _player.id(); }
    void setPlayerID(int playerID) { _player.setID(playerID); }
    CGamePlayer::Action playerAction() const { return _player.action(); }
    void setPlayerAction(CGamePlayer::Action action) { _player.setAction(action); }
    int playerCountCards() const { return _player.countCards(); }
    CGamePlayer::Record playerPeekCard(int index) const { return _player.peekCard(index); }
    void playerCleanupCards() { _player.cleanupCards(); }

    /// The record is shared, so whoever gave it sees the selected mark of a card that the user picks up.
    void playerPutCard(CGamePlayer::Record card) { _player.putCard(std::move(card)); }

    /// In hand order.
    const std::vector<CGamePlayingCardView*>& cards() const { return _cards; }

    /// The first of them that holds `card`, or null.
    CGamePlayingCardView* findCard(const CPlayingCard& card) const;

    /// The card that was picked up last; empty before the first.
    const CGamePlayingCard& cardSelected() const { return _cardSelected->card(); }

protected:
    void attached(CStage& stage) override;

private:
    void setCardCount(std::size_t count);
    CGamePlayingCardView* addCard();
    bool takesInput(const CGamePlayingCardView& view) const;
    void showInput(CGamePlayingCardView& view) const;
    void pickUp(CGamePlayingCardView& view, QPointF pointer);
    void drag(QPointF pointer);
    void drop(QPointF pointer);
    void putBack();

    CGamePlayer _player;
    std::vector<CGamePlayingCardView*> _cards;
    Fan _fan = Fan::HORIZONTAL;
    bool _enabled = false;
    /// The copy of a card that follows the pointer.
    CGamePlayingCardView* _cardSelected = add<CGamePlayingCardView>(false);
    /// During a drag, the point of the card by which it is held.
    std::optional<QPoint> _mouseCaption;
    const CGamePlayingCardView* _hovered = nullptr;
};

} // namespace vesk
