/*
 * Draws the stock from two facts, its size and its trump, as a face-up card, a picture of the
 * pile's thickness and a cover across them. The setters skip a value that has not changed and
 * otherwise redraw through update(). The pile pictures are shared by all stocks, so a replaced one
 * appears at a stock's next update().
 */
#include "ENGINE/VIEW/TABLE/CGamePackPlayingCardsView.h"

namespace vesk {

namespace {

// Centres the upright trump under the cover: (80 - 60) / 2 = 10, so it spans 10 to 70 of the
// cover's 0 to 80.
constexpr CCardPlace TRUMP_PLACE{(CARD_SIZE.height() - CARD_SIZE.width()) / 2, 10, 0};
// Turned by -90 degrees about its corner, the card reaches upwards by its width; starting at that
// width brings its top to 0.
constexpr CCardPlace COVER_PLACE{0, CARD_SIZE.width(), -90};
constexpr QPointF SHADOW_PLACE(-10, -10);
constexpr QSize BLANK_SHADOW_SIZE(109, 96);

/// Once it has been dealt, the trump stays as a reminder of its suit.
constexpr qreal DEALT_TRUMP_OPACITY = 0.3;

// Begins with a plain white picture for each size of pile, so every size has something to show
// before setShadowImage() is called.
QList<CPicture>& shadows()
{
    static QList<CPicture> shadows = [] {
        QImage blank(BLANK_SHADOW_SIZE, QImage::Format_RGB32);
        blank.fill(Qt::white);
        return QList<CPicture>(CPackPlayingCards::SIZE, CPicture(blank));
    }();
    return shadows;
}

} // namespace

CGamePackPlayingCardsView::CGamePackPlayingCardsView()
{
    _trump->setPlace(TRUMP_PLACE);
    _shadow->setPos(SHADOW_PLACE);
    _cover->setPlace(COVER_PLACE);
    update();
}

void CGamePackPlayingCardsView::setShadowImage(int index, const CPicture& picture)
{
    if (picture && index >= 0 && index < shadows().size())
        shadows()[index] = picture;
}

void CGamePackPlayingCardsView::setSize(int size)
{
    if (size == _pack.size())
        return;
    _pack.setSize(size);
    update();
}

void CGamePackPlayingCardsView::setTrumpCard(const CPlayingCard& card)
{
    if (card == _pack.trumpCard())
        return;
    _pack.setTrumpCard(card);
    update();
}

void CGamePackPlayingCardsView::update()
{
    // A negative size counts as an empty stock.
    const int size = std::max(_pack.size(), 0);
    _trump->setCard({_pack.trumpCard().rank(), _pack.trumpCard().suit()});
    _trump->setVisible(!_trump->isEmpty());
    _trump->setOpacity(size > 0 ? 1 : DEALT_TRUMP_OPACITY);

    // The trump is one of the cards: 5 with a trump leave 4 face down, drawn with picture 3. A
    // lone trump leaves 0, which hides the pile.
    const int faceDown = _trump->isEmpty() ? size : size - 1;
    _cover->setVisible(faceDown > 0);
    _shadow->setVisible(faceDown > 0);
    // For an empty pile the index is negative and value() gives an empty picture, so the hidden
    // node keeps its last one.
    if (const CPicture shadow = shadows().value(faceDown - 1))
        _shadow->setPicture(shadow);
}

} // namespace vesk
