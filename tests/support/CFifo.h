#pragma once

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace vesk {

/// A FIFO in a test's folder, which tells whether anybody opened it to read. It lets such a reader go after a moment
/// with a few bytes of rubbish, so that code that waits on it fails its test instead of hanging it.
class CFifo {
public:
    explicit CFifo(const QString& path)
        : _path(QFile::encodeName(path))
    {
        if (::mkfifo(_path.constData(), S_IRUSR | S_IWUSR) != 0)
            throw std::runtime_error("no FIFO at " + _path.toStdString());
        _rescuer = std::jthread([this](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                // Opening it for writing without waiting succeeds only while somebody holds it open to read.
                if (const int handle = ::open(_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); handle >= 0) {
                    _opened = true;
                    std::ignore = ::write(handle, "rubbish", 7);
                    ::close(handle);
                }
            }
        });
    }
    Q_DISABLE_COPY_MOVE(CFifo)

    bool opened() const { return _opened; }

    /// Whether the FIFO itself, not something in its place, still goes by its name.
    bool isThere() const
    {
        struct stat status {};
        return ::lstat(_path.constData(), &status) == 0 && S_ISFIFO(status.st_mode);
    }

private:
    QByteArray _path;
    std::atomic<bool> _opened = false;
    std::jthread _rescuer;
};

} // namespace vesk
