#include "ENGINE/VIEW/TABLE/CCardNode.h"

#include "PLATFORM/SCENE/Pixels.h"

#include <algorithm>

namespace vesk {

namespace {

constexpr QRectF around(const QRectF& rect, qreal margin)
{
    return rect.adjusted(-margin, -margin, margin, margin);
}

constexpr QRectF CARD({0, 0}, CARD_SIZE);

/// A little more than the pictures' own, so that nothing of their white corners is left.
constexpr qreal CORNER_RADIUS = 4.4;

/// It lies all around, to part a card from those under it however the two are turned.
constexpr CDropShadow SHADOW{.colour = 0x0A0804, .opacity = 0.8, .blur = 3.2};
constexpr QRectF WITH_SHADOW = around(CARD, 3);

/// The pixels to a unit of the cards' pictures.
constexpr qreal FULL_DENSITY = 3;

/// Turning a picture blurs it unless it is finer than the display, and makes it ragged when it is much finer.
constexpr qreal OVERSAMPLING = 1.5;

/// Paints a card's shape on an image of WITH_SHADOW at the full density.
QImage withShape(QImage image, const QRectF& shape, const QBrush& fill)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(FULL_DENSITY, FULL_DENSITY);
    painter.translate(-WITH_SHADOW.topLeft());
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(shape, CORNER_RADIUS, CORNER_RADIUS);
    return image;
}

QImage clearImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage makeShadow()
{
    // What casts the shadow stays in the image, so it is small enough for the card to hide.
    QImage image = withShape(clearImage((WITH_SHADOW.size() * FULL_DENSITY).toSize()), around(CARD, -0.4), Qt::black);
    Filters::addShadow(image, SHADOW, FULL_DENSITY);
    return image;
}

/// The picture with its corners cut off, on its shadow. All cards that show one picture share it.
CPicture cutOut(const CPicture& picture)
{
    using Known = std::pair<CPicture, CPicture>;
    static std::vector<Known> known;
    if (const auto found = std::ranges::find(known, picture, &Known::first); found != known.end())
        return found->second;
    const auto cut = [picture] {
        static const QImage shadow = makeShadow();
        QBrush texture(picture.scaled((CARD_SIZE * FULL_DENSITY).toSize()));
        texture.setTransform(QTransform::fromScale(1 / FULL_DENSITY, 1 / FULL_DENSITY));
        return withShape(shadow, CARD, texture);
    };
    return known.emplace_back(picture, CPicture(WITH_SHADOW.size(), cut)).second;
}

QImage render(const CPicture& picture, const QTransform& pose)
{
    const qreal density = std::min(pixelsPerUnit(pose) * OVERSAMPLING, FULL_DENSITY);
    const QImage card = cutOut(picture).scaled((WITH_SHADOW.size() * density).toSize());
    const QRect area = pose.mapRect(WITH_SHADOW).toAlignedRect();

    QImage image = clearImage(area.size());
    image.setOffset(area.topLeft());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setTransform(pose * QTransform::fromTranslate(-area.x(), -area.y()));
    drawInStrips(painter, image.size(), [&] { painter.drawImage(WITH_SHADOW, card); });
    return image;
}

} // namespace

void CCardNode::setPlace(const CCardPlace& place)
{
    setPos(place.x, place.y);
    // Qt has a node repainted even when it is given the rotation that it has.
    if (place.rotation != rotation())
        setRotation(place.rotation);
}

void CCardNode::setHighlighted(bool highlighted)
{
    if (std::exchange(_highlighted, highlighted) == highlighted)
        return;
    _rendering = {};
    invalidate();
}

QRectF CCardNode::extent() const
{
    // With room for moving the card to a whole pixel.
    return picture() ? around(WITH_SHADOW, 1) : QRectF();
}

void CCardNode::draw(QPainter& painter) const
{
    const QTransform device = painter.deviceTransform();
    const QTransform pose(device.m11(), device.m12(), device.m21(), device.m22(), 0, 0);
    if (_rendering.picture != picture() || !qFuzzyCompare(_rendering.pose, pose)) {
        _rendering = {picture(), pose, render(picture(), pose)};
        if (_highlighted)
            Filters::brighten(_rendering.pixels);
    }
    paintInPixels(painter);
    painter.drawImage(QPointF(device.dx(), device.dy()).toPoint() + _rendering.pixels.offset(), _rendering.pixels);
}

bool CCardNode::covers(QPointF point) const
{
    return picture() && CARD.contains(point);
}

} // namespace vesk
