/*
 * Runs the body inside a QApplication and leaves through _Exit, which skips static destructors and
 * atexit handlers.
 */
#include "PLATFORM/DEVICES/Application.h"

#include "PLATFORM/DEVICES/CAudio.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace vesk {

void runApplication(int& argc, char** argv, const std::function<int()>& body)
{
    int status = EXIT_FAILURE;
    {
        const QApplication application(argc, argv);
        status = body();
        CAudio::instance().stopEffects();
    }
    // _Exit need not write out what stdio still buffers.
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace vesk
