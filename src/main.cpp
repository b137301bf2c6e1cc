#include "CMain.h"
#include "LIB/Version.h"
#include "PLATFORM/CResources.h"
#include "PLATFORM/DEVICES/DataFolder.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

int main(int argc, char** argv)
{
    using namespace vesk;

    const QApplication application(argc, argv);
    QApplication::setApplicationName("Vesk");
    QApplication::setApplicationVersion(fullVersion());
    QApplication::setWindowIcon(QIcon(CResources::path("RImageApplicationIcon")));
    // Closing the window only begins the way out: the user's games are left first.
    QApplication::setQuitOnLastWindowClosed(false);

    QCommandLineParser arguments;
    const QCommandLineOption singleThread("single-thread", "Runs the game server on the window's thread.");
    arguments.setApplicationDescription("The card game «Vesk»");
    arguments.addHelpOption();
    arguments.addVersionOption();
    arguments.addOption(singleThread);
    arguments.process(application);

    CMain::commonPreInit();
    CMain game({
        .dataFolder = privateDataFolder(),
        .mode = arguments.isSet(singleThread) ? CServerHalf::Mode::STANDALONE : CServerHalf::Mode::WORKER,
        .quit = [] { QApplication::exit(); },
    });
    game.stage().show();
    return QApplication::exec();
}
