/*
 * Draws the registered face and back pictures onto white cards, keeps them in one set of tables
 * shared by all card views, and picks from there what a view shows. A view takes its picture in
 * update(), so a face or back that is registered or chosen later appears only at the next
 * update().
 */
#include "ENGINE/VIEW/TABLE/CGamePlayingCardView.h"

#include <QPainter>

#include <algorithm>
#include <array>

namespace vesk {

namespace {

/// Keeps every pixel of `picture`, whatever its density, and decodes it only when the card is drawn.
CPicture onWhiteCard(const CPicture& picture)
{
    const auto render = [picture] {
        const QImage source = picture.image();
        // The card is drawn at the picture's own width, but never below CARD_SIZE: a picture three
        // times as wide gives a density of 3. A null image has width 0, so the density is 1 and
        // the card stays white.
        const qreal density = std::max(source.width() / CARD_SIZE.width(), 1.0);
        QImage card((CARD_SIZE * density).toSize(), QImage::Format_RGB32);
        card.fill(Qt::white);
        QPainter painter(&card);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(card.rect(), source);
        return card;
    };
    return CPicture(CARD_SIZE, render, picture.name());
}

struct CCardTables {
    // A face for which no picture was registered shows as a blank white card.
    CCardTables() { faces.fill(onWhiteCard({})); }

    std::array<CPicture, CPlayingCard::HASH_COUNT> faces;
    QList<CPicture> shirts;
    int shirtIndex = 0;
};

CCardTables& tables()
{
    static CCardTables tables;
    return tables;
}

} // namespace

CGamePlayingCardView::CGamePlayingCardView(bool visible)
{
    update();
    CCardNode::setVisible(visible);
}

void CGamePlayingCardView::setCardImage(int rank, int suit, const CPicture& picture)
{
    if (const CPlayingCard card(rank, suit); picture && !card.isEmpty())
        tables().faces[card.hash()] = onWhiteCard(picture);
}

void CGamePlayingCardView::addCardShirt(const CPicture& picture)
{
    if (picture)
        tables().shirts.append(onWhiteCard(picture));
}

int CGamePlayingCardView::shirtCount()
{
    return static_cast<int>(tables().shirts.size());
}

CPicture CGamePlayingCardView::getGardShirt(int index)
{
    return tables().shirts.value(index);
}

int CGamePlayingCardView::clampShirtIndex(int index)
{
    // With three backs, 7 becomes 2 and -1 becomes 0. Without any, min() gives -1 and max() lifts
    // it to 0.
    return std::max(std::min(index, shirtCount() - 1), 0);
}

void CGamePlayingCardView::setShirtIndex(int index)
{
    tables().shirtIndex = clampShirtIndex(index);
}

void CGamePlayingCardView::setVisible(bool visible)
{
    if (visible)
        update();
    CCardNode::setVisible(visible);
}

void CGamePlayingCardView::setCard(const CGamePlayingCard& card)
{
    // Goes first, because the call below may redraw, and update() reads this flag to choose
    // between face and back.
    _card.setHide(card.hide());
    setCard(card.rank(), card.suit());
    _card.setSelected(card.selected());
    _card.setEnabled(card.enabled());
}

void CGamePlayingCardView::setCard(int rank, int suit)
{
    const CPlayingCard before = _card;
    _card.setCard(rank, suit);
    if (!_card.isEqual(before))
        update();
}

void CGamePlayingCardView::update()
{
    // Made anew, since the record is open to a rank or suit that has no slot.
    const CPlayingCard face(_card.rank(), _card.suit());
    setPicture(_card.hide() || face.isEmpty() ? getGardShirt(tables().shirtIndex) : tables().faces[face.hash()]);
}

} // namespace vesk
