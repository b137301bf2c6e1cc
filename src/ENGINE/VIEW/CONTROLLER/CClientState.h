#pragma once

#include "ENGINE/CLIENT/CAuth.h"
#include "ENGINE/CLIENT/CBackgroundMusic.h"
#include "ENGINE/CLIENT/CGameAvatarImageFactory.h"
#include "ENGINE/VIEW/CONTROLLER/CClientOverlays.h"
#include "ENGINE/VIEW/CONTROLLER/CClientPolls.h"
#include "ENGINE/VIEW/CONTROLLER/CClientRequests.h"
#include "ENGINE/VIEW/CONTROLLER/CClientScreens.h"
#include "ENGINE/VIEW/CONTROLLER/CClientSettings.h"
#include "ENGINE/VIEW/CONTROLLER/CScreenFlow.h"
#include "PLATFORM/SCENE/CStage.h"

namespace vesk {

/// All that one client owns, and the few steps that every part of its controller takes.
struct CClientState {
    CClientState(CStage& stage, CCookie& cookie, const QString& dataFolder, const CPost& postServerMessage);
    Q_DISABLE_COPY_MOVE(CClientState)

    int userID() const { return auth.data().uid; }

    void open(CGameScreenObject* screen) { flow.doChangeGameScreen(screen); }

    /// Returns to the screen from which the current one was opened.
    void goBack();

    void setPreloader(bool visible) const { overlays.preloader->setPreloader(visible); }
    void showError(int eventID) const { overlays.messageErrorBox->showMessage(eventID); }

    /// Anything but a game type gives the default title.
    void setApplicationTitle(int gameType = -1) const;

    CStage& stage;
    const QString dataFolder;
    CClientSettings settings;
    CGameAvatarImageFactory avatars;
    CGameModel game; ///< the one that the user has created, joined or restored

    /// Holds the screens and overlays, which must not outlive the avatars and the game that they show.
    const std::unique_ptr<CNode> container;
    CClientScreens screens;
    CClientOverlays overlays;
    CScreenFlow flow;

    CAuth auth;
    CClientPolls polls;
    CClientRequests requests;
    CBackgroundMusic music;
};

} // namespace vesk
