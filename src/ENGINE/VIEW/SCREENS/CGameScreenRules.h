#pragma once

#include "ENGINE/VIEW/SCREENS/COMMON/CPaperScreen.h"

namespace vesk {

/// The rules of the game, page by page. It opens on the page shown last.
class CGameScreenRules : public CPaperScreen {
    Q_OBJECT

public:
    CGameScreenRules();
};

} // namespace vesk
