#include "ENGINE/SERVER/RULES/CServerGameModel.h"

namespace vesk {

bool CServerGameModel::attack(int seat, const CPlayingCard& card)
{
    if (!isToAttack(seat) || !isCanAttack() || !player(seat).isCardPresent(card) || !putOnDesktopAttackCard(card))
        return false;
    player(seat).removeCard(card);
    // A defender who is taking has no answer to give, so the same thrower goes on.
    if (gameStatus == CGameModel::STATUS_PLAYING)
        returnToMainAttacker(CGameModel::ACTION_DEFEND);
    endIfGameOver();
    setEnabledPlayersCards();
    return true;
}

bool CServerGameModel::pass(int seat)
{
    const bool mustLead = desktop.countAttackCards() == 0 && !isGameOver();
    if (!isToAttack(seat) || mustLead)
        return false;
    handOnThrowingIn();
    return true;
}

bool CServerGameModel::strikeOff(int seat, const CPlayingCard& card)
{
    if (!isToDefend(seat) || !player(seat).isCardPresent(card) || !putOnDesktopDefendCard(card))
        return false;
    player(seat).removeCard(card);
    if (!endIfGameOver() && countOpenAttacks() == 0)
        returnToMainAttacker(CGameModel::ACTION_ATTACK);
    setEnabledPlayersCards();
    return true;
}

bool CServerGameModel::take(int seat)
{
    if (!isToDefend(seat))
        return false;
    if (!endIfGameOver()) {
        gameStatus = CGameModel::STATUS_TAKINGCARDS;
        returnToMainAttacker(CGameModel::ACTION_ATTACK);
    }
    setEnabledPlayersCards();
    return true;
}

bool CServerGameModel::shiftUp(int seat, const CPlayingCard& card)
{
    if (!isToDefend(seat) || !player(seat).isCardPresent(card) || !isCanCardShiftUp(card) ||
        !putOnDesktopAttackCard(card))
        return false;
    player(seat).removeCard(card);
    if (!endIfGameOver()) {
        player(indexThrower()).setAction(CGamePlayer::ACTION_NONE);
        player(seat).setAction(CGamePlayer::ACTION_SHIFTUP);
        indexAttacker = seat;
        offsetAttacker = 0;
        indexDefender = doCountIndexDefender(seat + 1);
        player(indexDefender).setAction(CGamePlayer::ACTION_DEFEND);
    }
    setEnabledPlayersCards();
    return true;
}

bool CServerGameModel::attackAsNPC(int seat)
{
    if (!isToAttack(seat))
        return false;
    if (const CPlayingCard card = isCanAttack() ? doAttackNPC() : CPlayingCard(); !card.isEmpty())
        return attack(seat, card);
    handOnThrowingIn();
    return true;
}

bool CServerGameModel::defendAsNPC(int seat)
{
    return shiftUp(seat, doShiftUpNPC()) || (isCanStrikeOff() && strikeOff(seat, doStrikeOffNPC())) || take(seat);
}

bool CServerGameModel::isToAttack(int seat) const
{
    return seat == indexThrower() && gameActionID == CGameModel::ACTION_ATTACK;
}

bool CServerGameModel::isToDefend(int seat) const
{
    return seat == indexPlayer(indexDefender) && gameActionID == CGameModel::ACTION_DEFEND;
}

bool CServerGameModel::endIfGameOver()
{
    const bool over = isGameOver();
    if (over)
        gameStatus = CGameModel::STATUS_GAMEOVER;
    return over;
}

void CServerGameModel::returnToMainAttacker(CGameModel::Action turn)
{
    player(indexThrower()).setAction(CGamePlayer::ACTION_NONE);
    offsetAttacker = 0;
    player(indexAttacker).setAction(CGamePlayer::ACTION_ATTACK);
    gameActionID = turn;
}

void CServerGameModel::handOnThrowingIn()
{
    if (!endIfGameOver() && !toNextAttacker())
        completeRound();
    setEnabledPlayersCards();
}

void CServerGameModel::completeRound()
{
    // Beaten cards stay on the table for everyone to see, until the next deal.
    if (gameStatus == CGameModel::STATUS_TAKINGCARDS) {
        for (int slot = 0; slot < CGameDesktop::SLOT_COUNT; ++slot) {
            for (const CPlayingCard& card : {desktop.attackCard(slot), desktop.defendCard(slot)}) {
                if (!card.isEmpty())
                    player(indexDefender).putCard(card);
            }
        }
        desktop.cleanup();
    }
    roundStatus = std::exchange(gameStatus, CGameModel::STATUS_ROUNDCOMPLETE);
    ++round;
    markCollector(collectorID == player(indexDefender).id() ? player(indexDefender + 1).id() : collectorID);
}

} // namespace vesk
