#pragma once

#include "ENGINE/MODEL/CGamePlayingCard.h"
#include "ENGINE/VIEW/TABLE/CCardNode.h"

namespace vesk {

/// One playing card, face up or showing the current card back. Its origin is the card's top-left corner.
class CGamePlayingCardView : public CCardNode {
    Q_OBJECT

public:
    explicit CGamePlayingCardView(bool visible = true);

    // The tables hold each picture on white at the size of a card. No picture, or no such card, is ignored.
    static void setCardImage(int rank, int suit, const CPicture& picture);
    static void addCardShirt(const CPicture& picture);

    static int shirtCount();

    /// Null when there is no such back.
    static CPicture getGardShirt(int index);

    /// The number of a registered back that is nearest to `index`, or 0 without any.
    static int clampShirtIndex(int index);

    /// Chooses the back of all cards. Those on show keep theirs until they are redrawn.
    static void setShirtIndex(int index);

    /// Showing it redraws it.
    void setVisible(bool visible) override;

    /// The view's own record; update() shows what was changed in it.
    CGamePlayingCard& card() { return _card; }
    const CGamePlayingCard& card() const { return _card; }

    // Both redraw only for a new rank or suit, and keep the old ones when those are out of range.
    void setCard(const CGamePlayingCard& card);
    void setCard(int rank, int suit);

    bool isEmpty() const { return _card.isEmpty(); }

    /// Shows the face, or the back of a card that is hidden or empty.
    void update();

private:
    CGamePlayingCard _card;
};

} // namespace vesk
