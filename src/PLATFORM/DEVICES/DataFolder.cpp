/*
 * Builds the path on each call, and sets owner-only permissions again even when the folder already
 * exists.
 */
#include "PLATFORM/DEVICES/DataFolder.h"

#include <QDir>
#include <QStandardPaths>

namespace vesk {

QString privateDataFolder()
{
    QString path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/vesk";
    QDir().mkpath(path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

} // namespace vesk
