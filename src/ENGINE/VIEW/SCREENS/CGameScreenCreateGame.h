#pragma once

#include "ENGINE/MODEL/CGameCosts.h"
#include "ENGINE/VIEW/SCREENS/CCostBox.h"
#include "ENGINE/VIEW/SCREENS/COMMON/CPaperScreen.h"

#include <array>

namespace vesk {

/// The choice of a new game's variant. A variant that costs something tells its cost while the pointer is on it.
class CGameScreenCreateGame : public CPaperScreen {
    Q_OBJECT

public:
    /// Offers the variants by the costs of the server that the client talks to.
    explicit CGameScreenCreateGame(const CGameCosts& costs);

    /// Offers the variants whose cost the balance covers.
    void setBalance(int balance);

private:
    void onVariantReport(int gameType);

    const CGameCosts& _costs;
    /// By game type.
    std::array<CSimpleButton*, CGameModel::GAME_TYPE_COUNT> _variants{};
    CCostBox* _costBox;
};

} // namespace vesk
