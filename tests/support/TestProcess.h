#pragma once

#include <QtGlobal>

#include <chrono>
#include <functional>
#include <utility>

namespace vesk {

/// Cuts the process off from the user's display, session bus, data and media plugins. Precedes the application.
void isolateProcess();

/// Runs the tests, each in English unless it chooses otherwise.
int runTests(int argc, char** argv);

/// Runs the event loop until `done`, for what takes real time, such as a socket. False if it never comes true.
[[nodiscard]] bool waitUntil(const std::function<bool()>& done);

/// Runs the event loop for so much real time, for what a test's own clock does not wait for, such as a socket.
void runEventsFor(std::chrono::milliseconds time);

/// The process's resident memory, at its peak since the last call and now, in bytes. The sanitizer holds on to what
/// is freed, so a test of it skips there.
std::pair<qint64, qint64> residentMemory();

/// How many of the pages that hold these bytes are in the process's memory now.
qsizetype residentPages(const void* begin, qsizetype size);

} // namespace vesk
