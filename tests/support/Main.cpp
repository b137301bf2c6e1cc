/*
 * Runs tests without a GUI; the environment must be set before Qt starts.
 */
#include "support/TestProcess.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    vesk::isolateProcess();
    const QCoreApplication application(argc, argv);
    return vesk::runTests(argc, argv);
}
