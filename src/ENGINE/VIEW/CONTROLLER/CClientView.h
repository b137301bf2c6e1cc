#pragma once

#include "ENGINE/VIEW/CONTROLLER/CClientOverlays.h"
#include "ENGINE/VIEW/CONTROLLER/CClientScreens.h"
#include "ENGINE/VIEW/CONTROLLER/CScreenFlow.h"

namespace vesk {

/// What the user sees of one client: its screens, the one on show, and what lies over them, with the steps that the
/// parts of the controller take on them. The parts change screens only by these steps; the fades are the flow's own.
class CClientView {
public:
    CClientView(const CClientScreens& screens, CScreenFlow& flow, const CClientOverlays& overlays)
        : screens(screens)
        , overlays(overlays)
        , _flow(flow)
    {}

    const CClientScreens& screens;
    const CClientOverlays& overlays;

    const CScreenFlow& flow() const { return _flow; }
    /// The screen that is shown, also while it fades.
    CGameScreenObject& current() const { return *_flow.current(); }

    void open(CGameScreenObject* screen) const { _flow.doChangeGameScreen(screen); }
    bool shows(const CGameScreenObject* screen) const { return _flow.shows(screen); }

    /// Returns to the screen from which the current one was opened.
    void goBack() const;

    /// Gives the current screen back to the user, unless it is fading.
    void enableCurrent() const { _flow.enableCurrent(); }

    void setPreloader(bool visible) const { overlays.preloader->setPreloader(visible); }
    void showError(int eventID) const { overlays.messageErrorBox->showMessage(eventID); }

private:
    CScreenFlow& _flow;
};

} // namespace vesk
