#pragma once

#include "ENGINE/VIEW/CONTROLLER/CClientOverlays.h"
#include "ENGINE/VIEW/CONTROLLER/CClientScreens.h"
#include "ENGINE/VIEW/CONTROLLER/CScreenFlow.h"

namespace vesk {

/// What the user sees of one client: its screens, the one on show, and what lies over them, with the steps that the
/// parts of the controller take on them.
struct CClientView {
    const CClientScreens& screens;
    CScreenFlow& flow;
    const CClientOverlays& overlays;

    void open(CGameScreenObject* screen) const { flow.doChangeGameScreen(screen); }
    bool shows(const CGameScreenObject* screen) const { return flow.shows(screen); }

    /// Returns to the screen from which the current one was opened.
    void goBack() const;

    void setPreloader(bool visible) const { overlays.preloader->setPreloader(visible); }
    void showError(int eventID) const { overlays.messageErrorBox->showMessage(eventID); }
};

} // namespace vesk
