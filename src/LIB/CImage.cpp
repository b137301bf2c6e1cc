#include "LIB/CImage.h"

#include "LIB/CStringUtils.h"
#include "LIB/PictureJson.h"
#include "PLATFORM/CTimer.h"
#include "PLATFORM/PrivateFile.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>

namespace vesk {

namespace {

constexpr auto RETRY_DELAY = std::chrono::seconds(5);
constexpr int MAX_DOWNLOADS = 4;
constexpr qsizetype MAX_DOWNLOAD_SIZE = qsizetype{8} * 1024 * 1024;
constexpr int HTTP_OK = 200;

/// Null when the cache holds no picture of that name.
QImage readCached(const QString& path)
{
    const std::optional<QByteArray> bytes = readPrivateFile(path);
    return bytes ? QImage::fromData(*bytes, "PNG").convertToFormat(QImage::Format_ARGB32) : QImage();
}

QImage decode(QImageReader& reader)
{
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    return reader.read();
}

/// A stranger's bytes reach only the common decoders, and only when their header promises a bounded picture.
QImage decodeDownload(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    const bool common = QByteArrayList{"jpeg", "png", "gif", "bmp"}.contains(reader.format());
    if (!common || !isWithinPictureBound(reader.size()))
        return {};
    return decode(reader);
}

} // namespace

QSize CImage::Limits::fit(QSizeF size) const
{
    const auto reachesWidth = [&] { return maxWidth > 0 && maxWidth <= size.width(); };
    const auto reachesHeight = [&] { return maxHeight > 0 && maxHeight <= size.height(); };
    const bool bothLimit = fixRatio && maxWidth > 0 && maxHeight > 0;

    // Between two limits a picture keeps its longer side over the limit, so that it still fills a window of that size.
    if (reachesHeight() && (!bothLimit || size.width() > size.height()))
        size = QSizeF(fixRatio ? size.width() * maxHeight / size.height() : size.width(), maxHeight);
    if (reachesWidth() && (!bothLimit || size.width() <= size.height()))
        size = QSizeF(maxWidth, fixRatio ? size.height() * maxWidth / size.width() : size.height());
    return {static_cast<int>(size.width()), static_cast<int>(size.height())};
}

CImage::CImage(const QString& src, const Limits& limits, const QString& cacheFolder)
    : _src(src)
    , _limits(limits)
    , _cacheFile(QDir(cacheFolder).filePath(CStringUtils::md5(src) + ".png"))
{}

void CImage::load()
{
    if (_image.isNull() && !std::exchange(_started, true))
        CTimer::singleShot({}, this, [this] { readCache(); });
}

void CImage::loadFile(const QString& path)
{
    QImageReader reader(path);
    if (const QImage picture = decode(reader); !picture.isNull()) {
        _chosen = true;
        keep(picture);
        Q_EMIT completed();
    }
}

void CImage::restore(const QString& data)
{
    const QImage picture = _chosen ? QImage() : fromPictureJson(data);
    if (picture.isNull())
        return;
    // Two players can bring different pictures under one source. Each view keeps its own unless it is told to look.
    const bool arrived = _image.isNull();
    keep(picture);
    if (arrived)
        Q_EMIT completed();
}

QString CImage::serialize() const
{
    return _image.isNull() ? QString() : toPictureJson(_image);
}

void CImage::readCache()
{
    if (!_image.isNull())
        return;
    if (_image = readCached(_cacheFile); !_image.isNull()) {
        Q_EMIT completed();
    } else if (_src.startsWith("http://", Qt::CaseInsensitive) || _src.startsWith("https://", Qt::CaseInsensitive)) {
        downloadLater();
    }
}

void CImage::downloadLater()
{
    _loader.reset();
    if (_downloads++ < MAX_DOWNLOADS)
        CTimer::singleShot(RETRY_DELAY, this, [this] { download(); });
}

void CImage::download()
{
    if (!_image.isNull())
        return;
    _loader = std::make_unique<CURLLoader>(MAX_DOWNLOAD_SIZE);
    connect(_loader.get(), &CURLLoader::completed, this, &CImage::onDownloaded);
    connect(_loader.get(), &CURLLoader::failed, this, &CImage::downloadLater);
    _loader->get(QUrl(_src));
}

void CImage::onDownloaded(int status)
{
    if (status != HTTP_OK) {
        downloadLater();
        return;
    }
    QByteArray body = _loader->takeBody();
    _loader.reset();
    if (const QImage picture = decodeDownload(std::move(body)); !picture.isNull())
        keep(picture);
    Q_EMIT completed();
}

void CImage::keep(const QImage& picture)
{
    QImage scaled = picture.scaled(_limits.fit(picture.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                        .convertToFormat(QImage::Format_ARGB32);
    // A file called "me@2x.png" is read as a dense picture, but the limits are in plain pixels.
    scaled.setDevicePixelRatio(1);
    if (std::exchange(_image, scaled) == scaled || readCached(_cacheFile) == scaled)
        return;

    // A picture that cannot be kept is only looked for again in the next run.
    QBuffer png;
    if (makePrivateFolder(QFileInfo(_cacheFile).path()) && _image.save(&png, "PNG"))
        writePrivateFile(_cacheFile, png.data());
}

} // namespace vesk
