#include "PLATFORM/CResources.h"

#include <QDirIterator>
#include <QHash>
#include <QResource>

#include <sys/mman.h>
#include <unistd.h>

#include <future>
#include <mutex>
#include <stdexcept>

// The macro declares a function, which has to be in the global namespace.
static void linkResources() // NOLINT(misc-use-anonymous-namespace): inside one, the macro's function would be too
{
    Q_INIT_RESOURCE(vesk);
}

namespace vesk {

namespace {

struct Entry {
    QString path;
    int density = 1;
};

/// Files are called NAME.ext, pictures NAME@2x.ext.
QHash<QString, Entry> readIndex()
{
    linkResources();
    QHash<QString, Entry> entries;
    for (QDirIterator files(":/vesk"); files.hasNext();) {
        const QString path = files.next();
        const QStringList parts = files.fileName().section('.', 0, 0).split('@');
        entries.insert(parts.first(), {path, parts.size() > 1 ? parts.last().chopped(1).toInt() : 1});
    }
    return entries;
}

const QHash<QString, Entry>& index()
{
    static const auto entries = readIndex();
    return entries;
}

const Entry& entry(const QString& name)
{
    const auto found = index().constFind(name);
    if (found == index().cend())
        throw std::out_of_range("no resource is named " + name.toStdString());
    return *found;
}

QImage decode(const QString& name)
{
    QImage image = QImage::fromData(CResources::bytes(name));
    image.setDevicePixelRatio(CResources::density(name));
    return image;
}

struct Decoding {
    std::mutex lock;
    QHash<QString, std::shared_future<QImage>> pictures;
};

Decoding& decoding()
{
    static Decoding ahead;
    return ahead;
}

/// The whole pages that lie within the stored bytes of the resources, which are compiled in uncompressed.
struct Pages {
    char* begin = nullptr;
    std::size_t length = 0;
};

Pages findPages()
{
    const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    std::uintptr_t first = UINTPTR_MAX;
    std::uintptr_t last = 0;
    for (const Entry& entry : index()) {
        const QResource resource(entry.path);
        if (resource.compressionAlgorithm() != QResource::NoCompression || resource.size() == 0)
            continue;
        const auto start = reinterpret_cast<std::uintptr_t>(resource.data());
        first = std::min(first, start);
        last = std::max(last, start + static_cast<std::uintptr_t>(resource.size()));
    }
    const std::uintptr_t begin = (first + pageSize - 1) / pageSize * pageSize;
    const std::uintptr_t end = last / pageSize * pageSize;
    if (first > last || begin >= end)
        return {};
    return {reinterpret_cast<char*>(begin), end - begin};
}

const Pages& pages()
{
    static const Pages found = findPages();
    return found;
}

} // namespace

QStringList CResources::names()
{
    return index().keys();
}

bool CResources::contains(const QString& name)
{
    return index().contains(name);
}

QString CResources::path(const QString& name)
{
    return entry(name).path;
}

QByteArray CResources::bytes(const QString& name)
{
    return QResource(path(name)).uncompressedData();
}

int CResources::density(const QString& name)
{
    return entry(name).density;
}

QImage CResources::image(const QString& name)
{
    std::shared_future<QImage> ahead;
    {
        const std::scoped_lock locker(decoding().lock);
        ahead = decoding().pictures.take(name);
    }
    return ahead.valid() ? ahead.get() : decode(name);
}

void CResources::decodeAhead(const QStringList& names)
{
    const std::scoped_lock locker(decoding().lock);
    for (const QString& name : names) {
        entry(name);
        if (!decoding().pictures.contains(name))
            decoding().pictures.insert(name, std::async(std::launch::async, decode, name).share());
    }
}

void CResources::releasePages()
{
    if (const Pages& all = pages(); all.length > 0)
        madvise(all.begin, all.length, MADV_DONTNEED);
}

} // namespace vesk
