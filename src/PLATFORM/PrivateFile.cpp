#include "PLATFORM/PrivateFile.h"

#include "PLATFORM/Log.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QScopeGuard>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vesk {

namespace {

/// The kind of entry that goes by that name, with links left unfollowed; 0 when there is none.
mode_t entryKind(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

std::nullopt_t refuse(const QString& path)
{
    debugLog("FILE ERROR: " + path + " is no regular file, so it is taken as missing");
    return std::nullopt;
}

CBoundedRead readRegular(const QString& path, std::optional<qint64> limit)
{
    if (!isRegularOrMissing(path))
        return {refuse(path)};
    // Whatever takes the file's place after the look above is refused by the kernel (a link) or by fstat: a FIFO that
    // is opened without blocking is only looked at.
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return {errno == ELOOP ? refuse(path) : std::nullopt};
    const auto closing = qScopeGuard([handle] { ::close(handle); });
    struct stat status {};
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode))
        return {refuse(path)};
    if (limit && status.st_size > *limit)
        return {std::nullopt, true};
    QFile file;
    if (!file.open(handle, QFile::ReadOnly, QFile::DontCloseHandle))
        return {};
    // A byte past the bound shows a file that has grown since it was looked at.
    QByteArray bytes = limit ? file.read(*limit + 1) : file.readAll();
    if (limit && bytes.size() > *limit)
        return {std::nullopt, true};
    return {std::move(bytes)};
}

} // namespace

bool isRegularOrMissing(const QString& path)
{
    const mode_t kind = entryKind(path);
    return kind == 0 || kind == S_IFREG;
}

std::optional<QByteArray> readPrivateFile(const QString& path)
{
    return readRegular(path, std::nullopt).bytes;
}

CBoundedRead readPrivateFile(const QString& path, qint64 limit)
{
    return readRegular(path, limit);
}

std::optional<QString> writePrivateFile(const QString& path, QByteArrayView bytes)
{
    // QSaveFile would write to the file that a link names.
    const mode_t kind = entryKind(path);
    if (kind != 0 && kind != S_IFREG && kind != S_IFDIR && ::unlink(QFile::encodeName(path).constData()) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    QSaveFile file(path);
    if (file.open(QFile::WriteOnly)) {
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        file.write(bytes.data(), bytes.size());
        if (file.commit())
            return std::nullopt;
    }
    return file.errorString();
}

bool makePrivateFolder(const QString& path)
{
    const mode_t kind = entryKind(path);
    if (kind == S_IFDIR)
        return true;
    if (kind != 0)
        ::unlink(QFile::encodeName(path).constData());
    return QDir().mkpath(path);
}

} // namespace vesk
