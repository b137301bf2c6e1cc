#pragma once

#include "ENGINE/MODEL/CGamePackPlayingCards.h"
#include "ENGINE/VIEW/TABLE/CGamePlayingCardView.h"

namespace vesk {

/// The stock: the trump face up under a pile that lies across it and grows thinner with every card dealt.
class CGamePackPlayingCardsView : public CNode {
    Q_OBJECT

public:
    CGamePackPlayingCardsView();

    /// The picture of a pile of `index` + 1 face-down cards. No picture, or no such pile, is ignored.
    static void setShadowImage(int index, const CPicture& picture);

    /// The trump counts among the cards.
    void setSize(int size);
    void setTrumpCard(const CPlayingCard& card);

    void update();

private:
    CGamePlayingCardView* _trump = add<CGamePlayingCardView>();
    CPictureNode* _shadow = add<CPictureNode>();
    CGamePlayingCardView* _cover = add<CGamePlayingCardView>();
    CGamePackPlayingCards _pack;
};

} // namespace vesk
