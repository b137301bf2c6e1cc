#include "PLATFORM/SCENE/CPicture.h"

#include "PLATFORM/CResources.h"
#include "PLATFORM/Memory.h"

#include <QCache>
#include <QHash>
#include <QImageReader>
#include <QTimer>

#include <chrono>
#include <optional>
#include <utility>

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

/// The pixels drawn lately. They have room for this much, or for so many of the largest picture that the window needs
/// at its present size: what one screen shows fits, and what it showed at another size goes.
class CPixelsCache {
public:
    static CPixelsCache& instance()
    {
        static CPixelsCache cache;
        return cache;
    }

    QImage pixels(const PixelsKey& key, const std::function<QImage()>& make)
    {
        if (const QImage* kept = _cache.object(key))
            return *kept;

        QImage made = make();
        if (key.size.isValid())
            makeRoomFor(made.sizeInBytes());
        _cache.insert(key, new QImage(made), made.sizeInBytes());
        return made;
    }

    void fitTo(QSize area)
    {
        if (std::exchange(_area, area) == area)
            return;
        const qsizetype held = bytes();
        _largest = 0;
        makeRoomFor(qsizetype{area.width()} * area.height() * BYTES_PER_PIXEL);
        // The C library would keep the pages of what a larger window drew, and hand them to nothing but itself. They
        // are given back once the window has drawn itself anew, and so let go of its own pictures of the larger size.
        if (held - bytes() >= WORTH_GIVING_BACK && !std::exchange(_givingBack, true)) {
            QTimer::singleShot(GIVE_BACK_DELAY, [this] {
                _givingBack = false;
                giveBackFreeMemory();
            });
        }
    }

    qsizetype bytes() const { return _cache.totalCost(); }

private:
    static constexpr qsizetype LEAST_BYTES = qsizetype{20} << 20;
    static constexpr int LARGEST_PICTURES = 5;
    static constexpr int BYTES_PER_PIXEL = 4;
    static constexpr std::chrono::milliseconds GIVE_BACK_DELAY{500};

    void makeRoomFor(qsizetype picture)
    {
        _largest = std::max(_largest, picture);
        // A smaller room lets the pixels that were drawn longest ago go at once.
        _cache.setMaxCost(std::max(LEAST_BYTES, LARGEST_PICTURES * _largest));
    }

    QCache<PixelsKey, QImage> _cache{LEAST_BYTES};
    QSize _area;
    qsizetype _largest = 0; ///< in bytes, since the area took its present size
    bool _givingBack = false;
};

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
    return _source ? CPixelsCache::instance().pixels({_source->serial, {}}, _source->render) : QImage();
}

QImage CPicture::scaled(QSize pixels) const
{
    if (!_source || pixels.isEmpty())
        return {};
    return CPixelsCache::instance().pixels({_source->serial, pixels}, [&] {
        QImage image = _source->render();
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        image.setDevicePixelRatio(1);
        return image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    });
}

void CPicture::fitCacheTo(QSize area)
{
    CPixelsCache::instance().fitTo(area);
}

qsizetype CPicture::cachedBytes()
{
    return CPixelsCache::instance().bytes();
}

} // namespace vesk
