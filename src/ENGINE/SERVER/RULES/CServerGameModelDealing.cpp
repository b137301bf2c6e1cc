/*
 * Deals cards one at a time and turns a finished deal into the next round. beginDeal marks a
 * collector, and each accepted dealCard call for that seat moves at most one card and picks the
 * next collector, until the pack is empty or no hand is short. That last call starts the round
 * itself. _round stays 0 through the whole first deal, which is how the code tells it from later
 * ones.
 */
#include "ENGINE/SERVER/RULES/CServerGameModel.h"
#include "PLATFORM/CRandom.h"

#include <algorithm>

namespace vesk {

namespace {

bool isShort(const CGamePlayer& player)
{
    return player.countCards() < CServerGameModel::HAND_SIZE;
}

} // namespace

void CServerGameModel::beginDeal(int ownerID)
{
    _gameStatus = CGameModel::STATUS_DEALINGCARDS;
    _desktop.cleanup();
    if (_round == 0)
        _collectorID = ownerID;
    markCollector(_collectorID);
}

Refusal CServerGameModel::dealCard(int seat)
{
    if (player(seat).id() != _collectorID)
        return Refusal::NOT_COLLECTING;
    // A full hand draws nothing, but the call still succeeds and moves the dealing on.
    if (const auto card = isShort(player(seat)) ? _pack.popCard() : std::nullopt)
        player(seat).putCard(*card);

    if (_pack.count() > 0 && std::ranges::any_of(_players, isShort)) {
        _collectorID = player(nextCollector(seat)).id();
        markCollector(_collectorID);
    } else {
        beginRound();
        _collectorID = player(_indexAttacker).id();
        setEnabledPlayersCards();
    }
    return Refusal::NONE;
}

int CServerGameModel::nextCollector(int seat) const
{
    // The first deal goes round the table card by card. Later ones fill one hand after another, the defender's last.
    const bool firstDeal = _round == 0;
    for (int i = firstDeal ? 1 : 0; i < countPlayers(); ++i) {
        const int candidate = indexPlayer(seat + i);
        if (isShort(player(candidate)) && (firstDeal || candidate != indexPlayer(_indexDefender)))
            return candidate;
    }
    // dealCard asks only while some hand is short, so if no other candidate is found it is this
    // seat's or, in a later deal, the defender's.
    return firstDeal ? seat : _indexDefender;
}

int CServerGameModel::firstAttacker() const
{
    // The lowest trump in any hand leads; if nobody holds one, a seat is drawn at random.
    for (int rank = CPlayingCard::RANK_6; rank <= CPlayingCard::RANK_A; ++rank) {
        for (int seat = 0; seat < countPlayers(); ++seat) {
            if (_players[seat].isCardPresent({rank, _pack.trumpCard().suit()}))
                return seat;
        }
    }
    return CRandom::instance().between(0, countPlayers() - 1);
}

void CServerGameModel::beginRound()
{
    _gameStatus = CGameModel::STATUS_PLAYING;
    _pack.setTrumpCardEnabled(true);
    for (CGamePlayer& seat : _players)
        seat.setAction(CGamePlayer::ACTION_NONE);
    if (endIfGameOver())
        return;

    const bool taken = _roundStatus == CGameModel::STATUS_TAKINGCARDS;
    // A defender who did not take leads next, one who took is skipped: with seat 2 defending, the
    // lead is due to seat 2 or to seat 3.
    const int due = _round == 0 ? firstAttacker() : _indexDefender + (taken ? 1 : 0);
    if (isCoupleGame()) {
        const auto selfOrPartner = [this](int seat) {
            return indexPlayer(holdsCards(seat) ? seat : seat + TO_PARTNER);
        };
        _indexAttacker = selfOrPartner(due);
        _indexDefender = selfOrPartner(due + 1);
    } else {
        _indexAttacker = doCountIndexDefender(due);
        _indexDefender = doCountIndexDefender(_indexAttacker + 1);
    }
    returnToMainAttacker(CGameModel::ACTION_ATTACK);
    player(_indexDefender).setAction(CGamePlayer::ACTION_DEFEND);
}

void CServerGameModel::markCollector(int userID)
{
    for (CGamePlayer& seat : _players)
        seat.setAction(seat.id() == userID ? CGamePlayer::ACTION_COLLECT : CGamePlayer::ACTION_NONE);
}

} // namespace vesk
