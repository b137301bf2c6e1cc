#pragma once

#include "support/TestProcess.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace vesk {

/// A sound server of the test's own, with a sink that plays to nowhere, for as long as it lives. It must start
/// before anything in the process asks for the sound devices, which are looked up once. Without the server's program
/// installed, the process has no sound device. Tests take the process's one server, soundServer().
class CSoundServer {
public:
    CSoundServer()
    {
        const QString program = QStandardPaths::findExecutable("pulseaudio");
        if (program.isEmpty())
            return;
        const QString socket = _folder.filePath("native");
        qputenv("PULSE_SERVER", ("unix:" + socket).toLocal8Bit());
        qputenv("PULSE_RUNTIME_PATH", _folder.path().toLocal8Bit());
        _server.setStandardOutputFile(QProcess::nullDevice());
        _server.setStandardErrorFile(QProcess::nullDevice());
        _server.start(program,
                      {"-n", "--daemonize=no", "--exit-idle-time=-1", "--disable-shm", "-L",
                       "module-native-protocol-unix auth-anonymous=1 socket=" + socket, "-L", "module-null-sink"});
        _running = _server.waitForStarted() && waitUntil([&] { return QFileInfo::exists(socket); });
    }

    ~CSoundServer()
    {
        _server.terminate();
        _server.waitForFinished();
    }

    Q_DISABLE_COPY_MOVE(CSoundServer)

    bool running() const { return _running; }

private:
    QTemporaryDir _folder;
    QProcess _server;
    bool _running = false;
};

/// The sound server of the process, started at the first call and kept until the process ends, so that tests that
/// play sounds can run one after another, or again and again, in one process.
inline const CSoundServer& soundServer()
{
    static const CSoundServer server;
    return server;
}

} // namespace vesk
