#include "PLATFORM/SCENE/CPicture.h"

#include "PLATFORM/CResources.h"

#include <QCache>
#include <QHash>
#include <QImageReader>

#include <optional>

namespace vesk {

struct CPicture::Source {
    QString name;
    std::function<QImage()> render;
    /// An embedded picture's is read from its header when it is first asked for.
    std::optional<QSizeF> size;
    quint64 serial = ++count;

    static inline quint64 count = 0;
};

namespace {

struct PixelsKey {
    quint64 serial;
    /// Invalid for the picture's full density.
    QSize size;

    bool operator==(const PixelsKey&) const = default;
};

size_t qHash(const PixelsKey& key, size_t seed)
{
    return qHashMulti(seed, key.serial, key.size);
}

/// The cache holds this much, or so many of the largest picture: what one screen shows fits at any size of the window.
constexpr qsizetype CACHE_BYTES = qsizetype{20} << 20;
constexpr int CACHE_LARGEST_PICTURES = 5;

QImage cachedPixels(const PixelsKey& key, const std::function<QImage()>& make)
{
    static QCache<PixelsKey, QImage> cache(CACHE_BYTES);
    if (const QImage* pixels = cache.object(key))
        return *pixels;

    QImage pixels = make();
    if (key.size.isValid())
        cache.setMaxCost(std::max(cache.maxCost(), CACHE_LARGEST_PICTURES * pixels.sizeInBytes()));
    cache.insert(key, new QImage(pixels), pixels.sizeInBytes());
    return pixels;
}

} // namespace

CPicture::CPicture(const QString& name)
{
    static QHash<QString, std::shared_ptr<Source>> embedded;
    _source = embedded.value(name);
    if (_source)
        return;
    // Asked now, so that a wrong name fails where it is given.
    CResources::path(name);
    _source = std::make_shared<Source>(Source{name, [name] { return CResources::image(name); }, std::nullopt});
    embedded.insert(name, _source);
}

CPicture::CPicture(const QImage& image)
{
    if (!image.isNull())
        *this = CPicture(image.deviceIndependentSize(), [image] { return image; });
}

CPicture::CPicture(QSizeF size, std::function<QImage()> render, const QString& name)
    : _source(std::make_shared<Source>(Source{name, std::move(render), size}))
{}

QString CPicture::name() const
{
    return _source ? _source->name : QString();
}

QSizeF CPicture::size() const
{
    if (!_source)
        return {0, 0};
    std::optional<QSizeF>& measured = _source->size;
    if (!measured)
        measured = QImageReader(CResources::path(name())).size().toSizeF() / CResources::density(name());
    return *measured;
}

QImage CPicture::image() const
{
    return _source ? cachedPixels({_source->serial, {}}, _source->render) : QImage();
}

QImage CPicture::scaled(QSize pixels) const
{
    if (!_source || pixels.isEmpty())
        return {};
    return cachedPixels({_source->serial, pixels}, [&] {
        QImage image = _source->render();
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        image.setDevicePixelRatio(1);
        return image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    });
}

} // namespace vesk
