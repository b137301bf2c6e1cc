#pragma once

#include <functional>

namespace vesk {

/// Runs `body` with the process's application object, and ends the process with what it returns. All that the body
/// builds, its threads among them, has gone when it returns; the sounds that the audio keeps go next, and then the
/// application object. The libraries' own teardown is left out: the sound backend's would drop its connection to the
/// sound server without the lock that its own thread holds while it works on the same lists, and the drop itself
/// wakes that thread, which now and then aborts the process on what it finds.
[[noreturn]] void runApplication(int& argc, char** argv, const std::function<int()>& body);

} // namespace vesk
