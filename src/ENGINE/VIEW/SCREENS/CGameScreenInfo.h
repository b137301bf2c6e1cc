#pragma once

#include "ENGINE/VIEW/SCREENS/CGameInfoBox.h"
#include "ENGINE/VIEW/SCREENS/COMMON/CPaperScreen.h"
#include "ENGINE/VIEW/TABLE/CGameAvatarView.h"

namespace vesk {

/// One player's name, avatar and statistics.
class CGameScreenInfo : public CPaperScreen {
    Q_OBJECT

public:
    explicit CGameScreenInfo(CGameAvatarImageFactory& avatars);

    /// Without a record, the player on show stays.
    void setPlayer(const std::optional<CGameUserEntity>& player);

private:
    CPictureNode* _name = add<CPictureNode>();
    CGameAvatarView* _avatar;
    CGameInfoBox* _info = add<CGameInfoBox>();
};

} // namespace vesk
