#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace vesk {

// The files of the game's own folder. A link or a FIFO that another program has left there must neither turn a write
// towards some other file nor hang the game, so only regular files are opened, and a link is never followed.

/// Whether nothing but a regular file, or nothing at all, goes by that name.
bool isRegularOrMissing(const QString& path);

/// The bytes of a regular file; nothing when it is missing or cannot be read. Anything else in its place is logged
/// and taken as missing.
std::optional<QByteArray> readPrivateFile(const QString& path);

/// What a read with a bound on the size found. A file past the bound is left unread.
struct CBoundedRead {
    std::optional<QByteArray> bytes;
    bool tooLarge = false;
};

/// As the plain read, but a file of more than `limit` bytes is not read at all.
CBoundedRead readPrivateFile(const QString& path, qint64 limit);

/// Replaces the file in one step by a regular file that its owner alone may read. What stands in its place and is no
/// regular file, a link above all, is removed rather than written through. Gives the reason when it fails.
std::optional<QString> writePrivateFile(const QString& path, QByteArrayView bytes);

/// Makes a folder, unless there is one; a link or file in its place is removed first. Whether the folder is there.
bool makePrivateFolder(const QString& path);

} // namespace vesk
