#include "PLATFORM/CResources.h"

#include <QDirIterator>
#include <QHash>
#include <QResource>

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
    QImage image = QImage::fromData(bytes(name));
    image.setDevicePixelRatio(density(name));
    return image;
}

} // namespace vesk
