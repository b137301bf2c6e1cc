#pragma once

namespace vesk {

/// The items of the top menu.
struct CGameDef {
    enum ID : int {
        ID_MENUITEM_EXIT = 1,
        ID_MENUITEM_NETWORK = 2,
        ID_MENUITEM_PREFERENCE = 3,
        ID_MENUITEM_PROFILE = 4,
        ID_MENUITEM_FULLSCREEN = 5,
        ID_MENUITEM_HOME = 6,
        ID_MENUITEM_CHAT = 7,
    };
};

} // namespace vesk
