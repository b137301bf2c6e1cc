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

/// All that one client owns. Only the controller holds it whole; it hands each of its parts the pieces that the part
/// works with, read-only where the part only reads, so each part's constructor says what it may change. Tests read it.
struct CClientState {
    CClientState(CStage& stage, CCookie& cookie, const QString& dataFolder, const CPost& postServerMessage);
    Q_DISABLE_COPY_MOVE(CClientState)

    int userID() const { return auth.data().uid; }

    CStage& stage;
    const QString dataFolder;
    CClientSettings settings; ///< the user's choices, changed by the preferences and the connection
    CGameAvatarImageFactory avatars;
    CGameCosts costs; ///< the server's terms, which only the connection takes in
    CGameModel game;  ///< the one that the user has created, joined or restored: the lobby fills it, play renews it

    /// Holds the screens and overlays, which must not outlive the avatars, the costs and the game that they show.
    const std::unique_ptr<CNode> container;
    CClientScreens screens;
    CClientOverlays overlays;
    CScreenFlow flow; ///< changed by the parts only through the view
    const CClientView view{screens, flow, overlays};

    CAuth auth; ///< signed in and out by the account and the connection, and given its replies by the controller
    CClientPolls polls;
    CClientRequests requests;
    CBackgroundMusic music;
};

} // namespace vesk
