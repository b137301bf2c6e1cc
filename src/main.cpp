#include "CMain.h"
#include "LIB/Version.h"
#include "PLATFORM/CResources.h"
#include "PLATFORM/DEVICES/Application.h"
#include "PLATFORM/DEVICES/DataFolder.h"
#include "PLATFORM/Memory.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFontDatabase>
#include <QIcon>

#include <thread>

int main(int argc, char** argv)
{
    using namespace vesk;

    allocateFromOneHeap();
    // The game goes before the application object: its music and the sounds of its table with it.
    runApplication(argc, argv, [] {
        QApplication::setApplicationName("Vesk");
        QApplication::setApplicationVersion(fullVersion());
        // Closing the window only begins the way out: the user's games are left first.
        QApplication::setQuitOnLastWindowClosed(false);

        QCommandLineParser arguments;
        const QCommandLineOption singleThread("single-thread", "Runs the game server on the window's thread.");
        arguments.setApplicationDescription("The card game «Vesk»");
        arguments.addHelpOption();
        arguments.addVersionOption();
        arguments.addOption(singleThread);
        arguments.process(*QCoreApplication::instance());

        // The system's list of fonts is read once, which takes a good part of the way to the first picture; the
        // window needs it only for its first text, and the first screen's pictures not before it draws them.
        const std::jthread fonts([] { QFontDatabase::families(); });
        CMain::commonPreInit();
        CMain::decodeFirstPictures();
        // The window's frames are counted from here.
        CMain game({
            .dataFolder = privateDataFolder(),
            .mode = arguments.isSet(singleThread) ? CServerHalf::Mode::STANDALONE : CServerHalf::Mode::WORKER,
            .quit = [](int status) { QApplication::exit(status); },
        });
        QApplication::setWindowIcon(QIcon(CResources::path("RImageApplicationIcon")));
        game.stage().show();
        return QApplication::exec();
    });
}
