#pragma once

namespace vesk {

/// The page on which a balance can be topped up; the local server has none.
inline constexpr const char* BALANCE_URL = "";

/// What a seat in a game is charged at its start. The local server's games are free.
constexpr int getCostGame(int /*gameType*/)
{
    return 0;
}

} // namespace vesk
