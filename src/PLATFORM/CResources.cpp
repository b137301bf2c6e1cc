/*
 * Indexes the compiled-in resources once, on first use, and answers lookups by name from that
 * index. decodeAhead() leaves futures in a table under a mutex; image() takes the matching one
 * out, or decodes on the spot if there is none. releasePages() works on the span of addresses that
 * the uncompressed resources cover.
 */
#include "PLATFORM/CResources.h"

#include "PLATFORM/Memory.h"

#include <QDirIterator>
#include <QHash>
#include <QResource>

#include <functional>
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
    // Built once even if threads race for it, and only read afterwards, so the decoding threads
    // need no lock and references to its entries stay good.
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

/// Where the stored bytes of the resources, which are compiled in uncompressed, begin and end in the program.
struct Bytes {
    const uchar* begin = nullptr;
    const uchar* end = nullptr;
};

Bytes findBytes()
{
    Bytes all;
    for (const Entry& entry : index()) {
        const QResource resource(entry.path);
        // Compressed and empty resources do not widen the span.
        if (resource.compressionAlgorithm() != QResource::NoCompression || resource.size() == 0)
            continue;
        const uchar* begin = resource.data();
        const uchar* end = begin + resource.size();
        // Ordered as addresses, for they lie in no one array.
        all.begin = all.begin ? std::min(all.begin, begin, std::less<>()) : begin;
        all.end = std::max(all.end, end, std::less<>());
    }
    return all;
}

const Bytes& storedBytes()
{
    static const Bytes found = findBytes();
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
        // The lock covers taking the future and not waiting for it, so a slow picture does not
        // hold up callers that ask for others.
        const std::scoped_lock locker(decoding().lock);
        ahead = decoding().pictures.take(name);
    }
    // Without an entry, take() gives a future that is not valid. The entry is gone after the first
    // request, so a second one for the same picture decodes it anew.
    return ahead.valid() ? ahead.get() : decode(name);
}

void CResources::decodeAhead(const QStringList& names)
{
    const std::scoped_lock locker(decoding().lock);
    for (const QString& name : names) {
        // Called for its exception: an unknown name throws here and not later, out of a future.
        // The names before it have already begun.
        entry(name);
        // The table must keep the future, since the last one of an async task waits for the task
        // when it is destroyed.
        if (!decoding().pictures.contains(name))
            decoding().pictures.insert(name, std::async(std::launch::async, decode, name).share());
    }
}

void CResources::releasePages()
{
    releaseFilePages(storedBytes().begin, storedBytes().end);
}

} // namespace vesk
