/*
 * Shows the picture that the factory holds for a source, cropped by a window under the frame. A
 * new source first hands any picture JSON to the factory and then asks it for the picture; when
 * the factory later reports that source as completed, the view asks again and emits `changed`. The
 * frame and mark pictures are shared by all views and read only in the constructor.
 */
#include "ENGINE/VIEW/TABLE/CGameAvatarView.h"

#include "ENGINE/CLIENT/CGameAvatarImageFactory.h"
#include "ENGINE/MODEL/Lists.h"

#include <array>

namespace vesk {

namespace {

constexpr QSizeF AVATAR_SIZE(CGameAvatarImageFactory::AVATAR_WIDTH, CGameAvatarImageFactory::AVATAR_HEIGHT);

/// It reaches a unit under the frame, so that no gap shows between the two.
constexpr QRectF WINDOW(-AVATAR_SIZE.width() / 2 - 1, -AVATAR_SIZE.height() / 2 - 1, AVATAR_SIZE.width() + 2,
                        AVATAR_SIZE.height() + 2);

constexpr QPointF NPC_MARK_PLACE(-10, 10);

// Created at the first call, so it is ready whichever of setBitmapData() and the constructor comes
// first.
std::array<CPicture, CGameAvatarView::IMAGE_CHECKIN + 1>& sharedPictures()
{
    static std::array<CPicture, CGameAvatarView::IMAGE_CHECKIN + 1> pictures;
    return pictures;
}

// Keeps the proportions and fits the shorter side: a picture of 200 by 100 is scaled to the
// frame's height, and the window cuts what overhangs. An empty size would divide by zero, so it
// becomes the frame's size.
QSizeF fitted(QSizeF size)
{
    if (size.isEmpty())
        return AVATAR_SIZE;
    return size *
           (size.width() > size.height() ? AVATAR_SIZE.height() / size.height() : AVATAR_SIZE.width() / size.width());
}

// Piece 0 is the source and piece 1 its JSON; a piece that is not there comes back empty.
QString piece(const QString& text, int index)
{
    return text.section(IMAGE_SEPARATOR.toString(), index, index);
}

} // namespace

CGameAvatarView::CGameAvatarView(CGameAvatarImageFactory& avatars)
    : _avatars(avatars)
{
    // Only the picture is clipped; the frame and the marks are added outside the window, over it.
    CNode* window = add();
    window->setClip(WINDOW);
    _imageAvatar = window->add<CPictureNode>(CPicture(avatars.noImage()), CPictureNode::CENTRE);
    _imageAvatar->setSize(AVATAR_SIZE);

    add<CPictureNode>(sharedPictures()[IMAGE_FRAME], CPictureNode::CENTRE);
    _imageNPCMark = add<CPictureNode>(sharedPictures()[IMAGE_NPC_MARK]);
    _imageNPCMark->setPos(NPC_MARK_PLACE);
    _imageNPCMark->hide();
    _imageCheckIn = add<CPictureNode>(sharedPictures()[IMAGE_CHECKIN]);
    _imageCheckIn->hide();

    connect(&avatars, &CGameAvatarImageFactory::completed, this, &CGameAvatarView::onImageCompleted);
}

void CGameAvatarView::setBitmapData(int imageID, const CPicture& picture)
{
    if (imageID >= IMAGE_FRAME && imageID <= IMAGE_CHECKIN)
        sharedPictures()[imageID] = picture;
}

QString CGameAvatarView::imageSrc() const
{
    return piece(_imageSrc, 0);
}

void CGameAvatarView::setImageSrc(const QString& text)
{
    if (text == _imageSrc)
        return;
    _imageSrc = text;
    // The factory must have the JSON before showPicture() asks for the picture.
    if (const QString json = piece(text, 1); !json.isEmpty())
        _avatars.restoreImage(imageSrc(), json);
    showPicture();
}

QString CGameAvatarView::imageFullSrc() const
{
    const QString json = _avatars.serializeImage(imageSrc());
    return json.isEmpty() ? imageSrc() : imageSrc() + IMAGE_SEPARATOR.toString() + json;
}

void CGameAvatarView::showPicture()
{
    const CPicture picture(_avatars.getImage(imageSrc()));
    _imageAvatar->setPicture(picture);
    _imageAvatar->setSize(fitted(picture.size()));
}

void CGameAvatarView::onImageCompleted(const QString& src)
{
    // Every view hears of every completed picture, so those of other sources are passed over.
    if (src != imageSrc())
        return;
    showPicture();
    Q_EMIT changed();
}

} // namespace vesk
