#pragma once

#include "ENGINE/VIEW/CGameScreenObject.h"

#include <vector>

namespace vesk {

/// The five buttons from which everything else is reached.
class CGameScreenMainMenu : public CGameScreenObject {
    Q_OBJECT

public:
    enum Item : int { MENUITEM_NEW_GAME, MENUITEM_CONTINUE, MENUITEM_RATING, MENUITEM_RULES, MENUITEM_ABOUT };

    CGameScreenMainMenu();

    /// An index that is not an Item is ignored.
    void setMenuItemEnabled(int index, bool enabled);

private:
    std::vector<CSimpleButton*> _items;
};

} // namespace vesk
