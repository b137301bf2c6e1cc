#pragma once

#include <QFile>

namespace vesk {

/// The memory that a process has in RAM at this moment.
inline int residentKiB(qint64 processID)
{
    QFile status(QString("/proc/%1/status").arg(processID));
    status.open(QIODevice::ReadOnly);
    return QString(status.readAll()).section("VmRSS:", 1).section("kB", 0, 0).toInt();
}

} // namespace vesk
