#pragma once

#include "ENGINE/VIEW/SCREENS/COMMON/CPaperScreen.h"

namespace vesk {

/// The choice between creating a game and joining one.
class CGameScreenNewGame : public CPaperScreen {
    Q_OBJECT

public:
    CGameScreenNewGame();
};

} // namespace vesk
