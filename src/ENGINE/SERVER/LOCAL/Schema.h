#pragma once

#include "ENGINE/MODEL/CGameUserStatisticEntity.h"

#include <QString>

#include <string>

namespace vesk {

class CDatabase;

/// A counter that `gamerating` has once for each game type.
struct CCounterColumn {
    const char* name;
    int CGameUserStatisticEntity::*member;
};

inline constexpr CCounterColumn COUNTER_COLUMNS[] = {
    {"started", &CGameUserStatisticEntity::gamesStarted},   {"ended", &CGameUserStatisticEntity::gamesEnded},
    {"wins", &CGameUserStatisticEntity::gamesWins},         {"loses", &CGameUserStatisticEntity::gamesLoses},
    {"neutrals", &CGameUserStatisticEntity::gamesNeutrals}, {"ep_wins", &CGameUserStatisticEntity::gamesEpWins},
    {"ep_loses", &CGameUserStatisticEntity::gamesEpLoses},
};

/// Such as "game_0_wins".
std::string counterColumn(int gameType, const char* counter);

/// Creates the tables that are missing, after dropping all of them if they are known to be of another version. Before
/// it drops any, it copies the database to a file of its own in `folder`, named by the version it had; a copy that
/// cannot be made throws CStartError and leaves the database as it was.
void prepareSchema(CDatabase& db, const QString& folder);

} // namespace vesk
