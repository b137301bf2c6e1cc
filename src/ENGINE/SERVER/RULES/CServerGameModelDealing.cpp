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
    gameStatus = CGameModel::STATUS_DEALINGCARDS;
    desktop.cleanup();
    if (round == 0)
        collectorID = ownerID;
    markCollector(collectorID);
}

bool CServerGameModel::dealCard(int seat)
{
    if (player(seat).id() != collectorID)
        return false;
    if (const auto card = isShort(player(seat)) ? pack.popCard() : std::nullopt)
        player(seat).putCard(*card);

    if (pack.count() > 0 && std::ranges::any_of(players, isShort)) {
        collectorID = player(nextCollector(seat)).id();
        markCollector(collectorID);
    } else {
        beginRound();
        collectorID = player(indexAttacker).id();
        setEnabledPlayersCards();
    }
    return true;
}

int CServerGameModel::nextCollector(int seat) const
{
    // The first deal goes round the table card by card. Later ones fill one hand after another, the defender's last.
    const bool firstDeal = round == 0;
    for (int i = firstDeal ? 1 : 0; i < countPlayers(); ++i) {
        const int candidate = indexPlayer(seat + i);
        if (isShort(player(candidate)) && (firstDeal || candidate != indexPlayer(indexDefender)))
            return candidate;
    }
    return firstDeal ? seat : indexDefender;
}

int CServerGameModel::firstAttacker() const
{
    for (int rank = CPlayingCard::RANK_6; rank <= CPlayingCard::RANK_A; ++rank) {
        for (int seat = 0; seat < countPlayers(); ++seat) {
            if (players[seat].isCardPresent({rank, pack.trumpCard().suit()}))
                return seat;
        }
    }
    return CRandom::instance().between(0, countPlayers() - 1);
}

void CServerGameModel::beginRound()
{
    gameStatus = CGameModel::STATUS_PLAYING;
    pack.setTrumpCardEnabled(true);
    for (CGamePlayer& seat : players)
        seat.setAction(CGamePlayer::ACTION_NONE);
    if (endIfGameOver())
        return;

    const bool taken = roundStatus == CGameModel::STATUS_TAKINGCARDS;
    const int due = round == 0 ? firstAttacker() : indexDefender + (taken ? 1 : 0);
    if (isCoupleGame()) {
        const auto selfOrPartner = [this](int seat) {
            return indexPlayer(holdsCards(seat) ? seat : seat + TO_PARTNER);
        };
        indexAttacker = selfOrPartner(due);
        indexDefender = selfOrPartner(due + 1);
    } else {
        indexAttacker = doCountIndexDefender(due);
        indexDefender = doCountIndexDefender(indexAttacker + 1);
    }
    returnToMainAttacker(CGameModel::ACTION_ATTACK);
    player(indexDefender).setAction(CGamePlayer::ACTION_DEFEND);
}

void CServerGameModel::markCollector(int userID)
{
    for (CGamePlayer& seat : players)
        seat.setAction(seat.id() == userID ? CGamePlayer::ACTION_COLLECT : CGamePlayer::ACTION_NONE);
}

} // namespace vesk
