/*
 * Keeps one CImage per source for the factory's lifetime, made by entry() at its first use.
 * Loading, restoring and reading a chosen file all go through that entry, so they act on the same
 * picture, and its completion is passed on with the source.
 */
#include "ENGINE/CLIENT/CGameAvatarImageFactory.h"

#include "LIB/CImage.h"
#include "LIB/LANG.h"
#include "PLATFORM/CResources.h"

#include <QDir>

namespace vesk {

CGameAvatarImageFactory::CGameAvatarImageFactory(const QString& dataFolder)
    : _cacheFolder(QDir(dataFolder).filePath("assets"))
    , _noImage(CResources::image(LANG::localName("RImageNoAvatarA")))
{}

CGameAvatarImageFactory::~CGameAvatarImageFactory() = default;

QImage CGameAvatarImageFactory::getImage(const QString& src)
{
    if (src.isEmpty())
        return _noImage;
    CImage& picture = entry(src);
    picture.load();
    // The picture may still be empty after load(); the placeholder stands in until completed()
    // says to ask again.
    return picture.image().isNull() ? _noImage : picture.image();
}

void CGameAvatarImageFactory::restoreImage(const QString& src, const QString& data)
{
    if (!src.isEmpty())
        entry(src).restore(data);
}

QString CGameAvatarImageFactory::serializeImage(const QString& src) const
{
    // Uses find() and not entry(), so that asking creates no picture.
    const auto found = _images.find(src);
    return found == _images.end() ? QString() : found->second->serialize();
}

void CGameAvatarImageFactory::loadChosenFile(const QString& path)
{
    entry(path).loadFile(path);
}

CImage& CGameAvatarImageFactory::entry(const QString& src)
{
    std::unique_ptr<CImage>& picture = _images[src];
    if (!picture) {
        picture = std::make_unique<CImage>(src, CImage::Limits{AVATAR_WIDTH, AVATAR_HEIGHT, true}, _cacheFolder);
        connect(picture.get(), &CImage::completed, this, [this, src] { Q_EMIT completed(src); });
    }
    return *picture;
}

} // namespace vesk
