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

/// Replaces the file in one step by a regular file that its owner alone may read. What stands in its place and is no
/// regular file, a link above all, is removed rather than written through. Gives the reason when it fails.
std::optional<QString> writePrivateFile(const QString& path, QByteArrayView bytes);

/// Makes a folder, unless there is one; a link or file in its place is removed first. Whether the folder is there.
bool makePrivateFolder(const QString& path);

} // namespace vesk
