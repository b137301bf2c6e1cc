#pragma once

#include "ENGINE/MODEL/CGameModel.h"
#include "PLATFORM/SCENE/CNode.h"

namespace vesk {

class CGameAvatarImageFactory;

/// A framed miniature of a saved game's table, 200 x 150 and centred on the origin. It ignores the pointer.
class CGamePreview : public CNode {
    Q_OBJECT

public:
    explicit CGamePreview(CGameAvatarImageFactory& avatars);

    /// Shows a copy of the game. With no game, `{}`, the table is bare.
    void setGame(CGameModel game);

private:
    CGameAvatarImageFactory& _avatars;
    CNode* _preview = add();
};

} // namespace vesk
