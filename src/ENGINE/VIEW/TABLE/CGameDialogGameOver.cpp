/*
 * Chooses the result picture from two questions, whether the game was played in couples and
 * whether it ended on a pair of equal attack cards, and then lists the losers, one or two by the
 * kind of game.
 */
#include "ENGINE/VIEW/TABLE/CGameDialogGameOver.h"

#include "LIB/WIDGETS/LocalPicture.h"

namespace vesk {

namespace {

constexpr std::array SINGLE_TOPS{0};
constexpr std::array COUPLE_TOPS{-5, 35};

/// The game has ended on two cards of one rank, one for each shoulder, with nothing to beat them.
bool isShoulderStraps(const CGameDesktop& desktop)
{
    // Holds the ranks of filled slots only, so it does not matter which slots the two cards lie
    // in.
    QList<int> ranks;
    for (int slot = 0; slot < CGameDesktop::SLOT_COUNT; ++slot) {
        if (const CPlayingCard card = desktop.attackCard(slot); !card.isEmpty())
            ranks.append(card.rank());
    }
    // Two unbeaten sixes count; a six and a seven, three sixes, or two sixes of which one is
    // beaten do not.
    return desktop.countDefendCards() == 0 && ranks.size() == 2 && ranks[0] == ranks[1];
}

CPicture resultOf(const CGameModel& game)
{
    if (isShoulderStraps(game.desktop()))
        return localPicture(game.isCoupleGame() ? "RImageGameOverResultD" : "RImageGameOverResultC");
    return localPicture(game.isCoupleGame() ? "RImageGameOverResultB" : "RImageGameOverResultA");
}

} // namespace

CGameDialogGameOver::CGameDialogGameOver()
    : CGameEndDialog("RImageTitleGameOverA")
{
    addPicture(localPicture("RImageTextGameOverA"), -50);
    // An empty game gives the picture a first content until setGame() replaces it.
    _resume = addPicture(resultOf({}), -25);
}

void CGameDialogGameOver::setGame(const CGameModel& game)
{
    _resume->setPicture(resultOf(game));
    // Two fillers cover a couple game with no known loser. With one loser the list is that name
    // and two fillers, and showNames() drops what exceeds the heights.
    const QStringList losers = namesWith(game, CGamePlayer::STATUS_LOSE) << "???"
                                                                         << "???";
    if (game.isCoupleGame())
        showNames(losers, COUPLE_TOPS);
    else
        showNames(losers, SINGLE_TOPS);
}

} // namespace vesk
