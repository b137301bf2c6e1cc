#pragma once

#include "ENGINE/CLIENT/CGameSlideMenu.h"
#include "ENGINE/PROTOCOL/CGameDef.h"
#include "ENGINE/VIEW/CGameChatBox.h"
#include "ENGINE/VIEW/CGameDialogExit.h"
#include "ENGINE/VIEW/CMessageErrorBox.h"
#include "LIB/WIDGETS/CPreloader.h"

namespace vesk {

/// What lies over the screens, from the bottom to the top. The exit dialog and the top menu lie over the spinner's
/// backdrop, so that the user can leave while a sign-in goes unanswered.
struct CClientOverlays {
    explicit CClientOverlays(CNode& container);

    void setMenuItemEnabled(CGameDef::ID item, bool enabled) const { topMenu->getMenuItem(item)->setEnabled(enabled); }

    CGameChatBox* const chat;
    CPictureNode* const soundMuteView;
    CPictureNode* const musicMuteView;
    CPreloader* const preloader;
    CGameDialogExit* const dialogExit;
    CGameSlideMenu* const topMenu;
    CMessageErrorBox* const messageErrorBox;
};

} // namespace vesk
