#include "ENGINE/VIEW/TABLE/CCardNode.h"

#include "PLATFORM/SCENE/Pixels.h"

#include <algorithm>
#include <optional>

namespace vesk {

namespace {

constexpr QRectF around(const QRectF& rect, qreal margin)
{
    return rect.adjusted(-margin, -margin, margin, margin);
}

constexpr QRectF CARD({0, 0}, CARD_SIZE);

/// A little more than the pictures' own, so that nothing of their white corners is left.
constexpr qreal CORNER_RADIUS = 4.4;

/// The pixels to a unit of the cards' pictures.
constexpr qreal FULL_DENSITY = 3;

/// Turning a picture blurs it unless it is finer than the display, and makes it ragged when it is much finer.
constexpr qreal OVERSAMPLING = 1.5;

constexpr QRgb SHADE = 0x0A0804;

/// A card's shadow, and the room that it takes around the card.
struct CShadowLook {
    CDropShadow near;
    /// Cast away from the light, which comes from the top left.
    std::optional<CDropShadow> cast;
    QRectF area;
};

/// Softly all around, to part a card from those under it however the two are turned.
constexpr CShadowLook SOFT{{.colour = SHADE, .opacity = 0.8, .blur = 3.2}, std::nullopt, around(CARD, 3)};

/// A dark rim on whatever lies just under the card's edge, whichever edge shows, and a wider shadow to the lower right.
constexpr CShadowLook LAYERED{{.colour = SHADE, .opacity = 1, .blur = 2.4},
                              CDropShadow{.distance = 3, .angle = 55, .colour = SHADE, .opacity = 0.75, .blur = 5},
                              around(CARD, 11)};

/// In the order of CCardNode::Shadow.
constexpr CShadowLook LOOKS[] = {SOFT, LAYERED};

const CShadowLook& lookOf(CCardNode::Shadow shadow)
{
    return LOOKS[static_cast<int>(shadow)];
}

/// Paints a card's shape on an image of `area` at the full density.
QImage withShape(QImage image, const QRectF& area, const QRectF& shape, const QBrush& fill)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(FULL_DENSITY, FULL_DENSITY);
    painter.translate(-area.topLeft());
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

QImage makeShadow(const CShadowLook& look)
{
    // What casts the shadow stays in the image, so it is small enough for the card to hide.
    QImage image =
        withShape(clearImage((look.area.size() * FULL_DENSITY).toSize()), look.area, around(CARD, -0.4), Qt::black);
    QImage cast = image;
    Filters::addShadow(image, look.near, FULL_DENSITY);
    if (look.cast) {
        Filters::addShadow(cast, *look.cast, FULL_DENSITY);
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
        painter.drawImage(0, 0, cast);
    }
    return image;
}

/// The picture with its corners cut off, on its shadow. All cards that show one picture with one shadow share it.
CPicture cutOut(const CPicture& picture, CCardNode::Shadow shadow)
{
    struct Known {
        CPicture picture;
        CCardNode::Shadow shadow;
        CPicture cut;
    };
    static std::vector<Known> known;
    if (const auto found = std::ranges::find_if(
            known, [&](const Known& each) { return each.picture == picture && each.shadow == shadow; });
        found != known.end())
        return found->cut;
    const auto cut = [picture, shadow] {
        static const QImage shadows[] = {makeShadow(LOOKS[0]), makeShadow(LOOKS[1])};
        QBrush texture(picture.scaled((CARD_SIZE * FULL_DENSITY).toSize()));
        texture.setTransform(QTransform::fromScale(1 / FULL_DENSITY, 1 / FULL_DENSITY));
        return withShape(shadows[static_cast<int>(shadow)], lookOf(shadow).area, CARD, texture);
    };
    return known.emplace_back(picture, shadow, CPicture(lookOf(shadow).area.size(), cut)).cut;
}

QImage render(const CPicture& picture, CCardNode::Shadow shadow, const QTransform& pose)
{
    const QRectF withShadow = lookOf(shadow).area;
    const qreal density = std::min(pixelsPerUnit(pose) * OVERSAMPLING, FULL_DENSITY);
    const QImage card = cutOut(picture, shadow).scaled((withShadow.size() * density).toSize());
    const QRect area = pose.mapRect(withShadow).toAlignedRect();

    QImage image = clearImage(area.size());
    image.setOffset(area.topLeft());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setTransform(pose * QTransform::fromTranslate(-area.x(), -area.y()));
    drawInStrips(painter, image.size(), [&] { painter.drawImage(withShadow, card); });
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

void CCardNode::setShadow(Shadow shadow)
{
    if (std::exchange(_shadow, shadow) == shadow)
        return;
    _rendering = {};
    invalidate();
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
    return picture() ? around(lookOf(_shadow).area, 1) : QRectF();
}

void CCardNode::draw(QPainter& painter) const
{
    const QTransform device = painter.deviceTransform();
    const QTransform pose(device.m11(), device.m12(), device.m21(), device.m22(), 0, 0);
    if (_rendering.picture != picture() || !qFuzzyCompare(_rendering.pose, pose)) {
        _rendering = {picture(), pose, render(picture(), _shadow, pose)};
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
