/*
 * Centres a card back over its shadow, moving the card by half of CARD_SIZE because its corner is
 * its origin, and clamps a requested number before fetching the back.
 */
#include "ENGINE/VIEW/TABLE/CCardShirtView.h"

#include "ENGINE/VIEW/TABLE/CGamePlayingCardView.h"

namespace vesk {

CCardShirtView::CCardShirtView()
{
    add<CPictureNode>(CPicture("RImageCardShadow"), CPictureNode::CENTRE);
    _shirt = add<CCardNode>();
    _shirt->setPos(-CARD_SIZE.width() / 2, -CARD_SIZE.height() / 2);
}

void CCardShirtView::setIndex(int index)
{
    _index = CGamePlayingCardView::clampShirtIndex(index);
    _shirt->setPicture(CGamePlayingCardView::getGardShirt(_index));
}

} // namespace vesk
