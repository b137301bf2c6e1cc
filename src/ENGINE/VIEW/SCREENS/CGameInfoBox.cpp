/*
 * Creates a labelled number for each row of COUNTERS and later fills it with the player's total of
 * that row's field.
 */
#include "ENGINE/VIEW/SCREENS/CGameInfoBox.h"

namespace vesk {

namespace {

using Row = CGameUserStatisticEntity;

struct Counter {
    const char* label;
    QPointF place;
    // The statistic to sum; as a pointer to member, it lets one loop serve all the rows.
    int Row::*field;
};

constexpr Counter COUNTERS[] = {
    {"RImageLabelStartedGames", {0, 0}, &Row::gamesStarted}, {"RImageLabelEndedGames", {160, 0}, &Row::gamesEnded},
    {"RImageLabelWinsGames", {0, 30}, &Row::gamesWins},      {"RImageLabelLosesGames", {160, 30}, &Row::gamesLoses},
    {"RImageLabelEpWinsGames", {0, 60}, &Row::gamesEpWins},  {"RImageLabelEpLosesGames", {0, 90}, &Row::gamesEpLoses},
};

} // namespace

CGameInfoBox::CGameInfoBox()
{
    for (const Counter& counter : COUNTERS)
        _numbers.push_back(add<CLabelledNumber>(counter.label, counter.place));
}

void CGameInfoBox::setTotals(const CGameUserEntity& player)
{
    // The constructor filled _numbers in the order of COUNTERS, so one index serves both.
    for (std::size_t i = 0; i < _numbers.size(); ++i)
        _numbers[i]->setValue(player.total(COUNTERS[i].field));
}

} // namespace vesk
