/*
 * Looks up where hands, avatars and the table are drawn, from constant arrays indexed by seat. A
 * seat check guards each array lookup. Two-player games have their own places for the opponent's
 * hand and for the table.
 */
#include "ENGINE/MODEL/CGameModel.h"

namespace vesk {

namespace {

constexpr int SEATS = CGameModel::MAX_PLAYERS;

constexpr std::array<CViewPlace, SEATS> HANDS{{
    {250, 320, 0, 0},
    {135, 170, 90, 1},
    {300, 135, 180, 1},
    {465, 170, -90, 1},
}};

/// With two players the opponent sits opposite and has room for the wide fan.
constexpr CViewPlace ONLY_OPPONENT{250, 135, 180, 0};

constexpr std::array<CAvatarPlace, SEATS> AVATARS{{
    {50, 380, 60, false},
    {50, 60, 60, true},
    {420, 60, 60, true},
    {540, 280, 60, true},
}};

constexpr CViewPlace TABLE_USER_ATTACKS{250, 200, 0, 0};
constexpr CViewPlace TABLE_USER_DEFENDS{250, 255, 180, 0};

/// For three and four players, by the attacker's seat and then the defender's.
constexpr CViewPlace TABLES[SEATS][SEATS] = {
    {{}, {250, 240, -10, 1}, {300, 200, 0, 0}, {340, 240, 10, 2}},
    {{270, 245, 170, 5}, {}, {260, 210, 10, 4}, {390, 227, 90, 3}},
    {{300, 255, 180, 0}, {260, 215, 190, 2}, {}, {340, 215, 170, 1}},
    {{340, 245, 190, 4}, {210, 227, -90, 3}, {320, 210, -10, 5}, {}},
};

constexpr bool isSeat(int countPlayers, int seat)
{
    // Seat 3 exists only with four players, and a count above four has no seats at all.
    return countPlayers <= SEATS && seat >= 0 && seat < countPlayers;
}

} // namespace

std::optional<CViewPlace> CGameModel::getPosPlayer(int countPlayers, int seat)
{
    if (!isSeat(countPlayers, seat))
        return std::nullopt;
    return countPlayers == 2 && seat == 1 ? ONLY_OPPONENT : HANDS[seat];
}

std::optional<CAvatarPlace> CGameModel::getPosAvatar(int countPlayers, int seat)
{
    return isSeat(countPlayers, seat) ? std::optional(AVATARS[seat]) : std::nullopt;
}

std::optional<CViewPlace> CGameModel::getPosDesktop(int countPlayers, int attackerSeat, int defenderSeat)
{
    // With two players the attacker's seat alone decides, and the defender's is not looked at.
    if (countPlayers == 2)
        return attackerSeat == 0 ? TABLE_USER_ATTACKS : TABLE_USER_DEFENDS;
    // The diagonal of TABLES is blank because nobody attacks himself, so equal seats give nothing.
    // With three players, attacker 1 and defender 2 give {260, 210, 10, 4}.
    if (attackerSeat == defenderSeat || !isSeat(countPlayers, attackerSeat) || !isSeat(countPlayers, defenderSeat))
        return std::nullopt;
    return TABLES[attackerSeat][defenderSeat];
}

} // namespace vesk
