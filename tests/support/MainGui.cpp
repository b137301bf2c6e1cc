/*
 * Runs GUI tests; the offscreen platform must be chosen before QApplication exists.
 */
#include "support/TestProcess.h"

#include <QApplication>

int main(int argc, char** argv)
{
    vesk::isolateProcess();
    const QApplication application(argc, argv);
    return vesk::runTests(argc, argv);
}
