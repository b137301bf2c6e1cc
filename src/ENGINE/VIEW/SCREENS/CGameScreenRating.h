#pragma once

#include "ENGINE/VIEW/SCREENS/CGameScreenRatingItem.h"
#include "ENGINE/VIEW/SCREENS/COMMON/CPaperScreen.h"

namespace vesk {

/// The five best players.
class CGameScreenRating : public CPaperScreen {
    Q_OBJECT

public:
    CGameScreenRating();

    /// From the best one down.
    void setPlayers(const std::vector<CGameUserEntity>& players);

    /// The player whose button was pressed last.
    const std::optional<CGameUserEntity>& selectedPlayer() const { return _player; }

private:
    std::vector<CGameScreenRatingItem*> _records;
    std::optional<CGameUserEntity> _player;
};

} // namespace vesk
