#pragma once

namespace vesk {

/// Hands the pages that the process has freed back to the system. The C library keeps them otherwise, so a burst of
/// large buffers would hold its memory long after it is gone. It takes a few milliseconds when much has been freed.
void giveBackFreeMemory();

} // namespace vesk
