#pragma once

#include "ENGINE/CLIENT/CAuth.h"
#include "ENGINE/CLIENT/CBackgroundMusic.h"
#include "ENGINE/CLIENT/CGameAvatarImageFactory.h"
#include "ENGINE/MODEL/CGameCosts.h"
#include "ENGINE/VIEW/CONTROLLER/CClientPolls.h"
#include "ENGINE/VIEW/CONTROLLER/CClientRequests.h"
#include "ENGINE/VIEW/CONTROLLER/CClientSettings.h"
#include "ENGINE/VIEW/CONTROLLER/CClientView.h"
#include "PLATFORM/SCENE/CStage.h"

namespace vesk {

/// All that one client owns. The controller hands each of its parts the pieces that the part works with.
struct CClientState {
    CClientState(CStage& stage, CCookie& cookie, const QString& dataFolder, const CPost& postServerMessage);
    Q_DISABLE_COPY_MOVE(CClientState)

    int userID() const { return auth.data().uid; }

    CStage& stage;
    const QString dataFolder;
    CClientSettings settings;
    CGameAvatarImageFactory avatars;
    CGameCosts costs;
    CGameModel game; ///< the one that the user has created, joined or restored

    /// Holds the screens and overlays, which must not outlive the avatars, the costs and the game that they show.
    const std::unique_ptr<CNode> container;
    CClientScreens screens;
    CClientOverlays overlays;
    CScreenFlow flow;
    const CClientView view{screens, flow, overlays};

    CAuth auth;
    CClientPolls polls;
    CClientRequests requests;
    CBackgroundMusic music;
};

} // namespace vesk
