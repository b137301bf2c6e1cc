#pragma once

#include "PLATFORM/CService.h"

namespace vesk {

/// The screen on which the game is shown.
class CDisplay : public CService<CDisplay> {
public:
    /// Asks the screen saver, if there is one, to stay away until the process ends.
    virtual void keepAwake();
};

} // namespace vesk
