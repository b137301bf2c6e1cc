/*
 * Carries out the steps of a round: a seat attacks, passes, beats a card, takes or transfers, by a
 * given card or by an NPC's choice. A step makes its checks and returns a Refusal before anything
 * has changed, then moves the card, tests for the end of the game and hands the turn on.
 * _gameActionID says whether the thrower or the defender is to act, and _gameStatus whether the
 * defender is taking. Enabling the cards comes last because it reads what the earlier steps set.
 */
#include "ENGINE/SERVER/RULES/CServerGameModel.h"

namespace vesk {

Refusal CServerGameModel::attack(int seat, const CPlayingCard& card)
{
    if (!isToAttack(seat))
        return Refusal::NOT_YOUR_TURN;
    if (!player(seat).isCardPresent(card))
        return Refusal::NOT_IN_HAND;
    // The card was turned down either for its rank or for lack of a slot; a free slot means it was
    // the rank.
    if (!isCanCardAttack(card))
        return _desktop.countAttackCards() < CGameDesktop::SLOT_COUNT ? Refusal::RANK_NOT_ON_TABLE
                                                                      : Refusal::TABLE_FULL;
    if (!isCanAttack())
        return Refusal::DEFENDER_OUT_OF_CARDS;
    putOnDesktopAttackCard(card);
    player(seat).removeCard(card);
    // A defender who is taking has no answer to give, so the same thrower goes on.
    if (_gameStatus == CGameModel::STATUS_PLAYING)
        returnToMainAttacker(CGameModel::ACTION_DEFEND);
    endIfGameOver();
    setEnabledPlayersCards();
    return Refusal::NONE;
}

Refusal CServerGameModel::pass(int seat)
{
    if (!isToAttack(seat))
        return Refusal::NOT_YOUR_TURN;
    if (_desktop.countAttackCards() == 0 && !isGameOver())
        return Refusal::MUST_LEAD;
    handOnThrowingIn();
    return Refusal::NONE;
}

Refusal CServerGameModel::strikeOff(int seat, const CPlayingCard& card)
{
    if (!isToDefend(seat))
        return Refusal::NOT_YOUR_TURN;
    if (!player(seat).isCardPresent(card))
        return Refusal::NOT_IN_HAND;
    if (!putOnDesktopDefendCard(card))
        return Refusal::DOES_NOT_BEAT;
    player(seat).removeCard(card);
    // While another attack card lies open, the turn stays with the defender.
    if (!endIfGameOver() && countOpenAttacks() == 0)
        returnToMainAttacker(CGameModel::ACTION_ATTACK);
    setEnabledPlayersCards();
    return Refusal::NONE;
}

Refusal CServerGameModel::take(int seat)
{
    if (!isToDefend(seat))
        return Refusal::NOT_YOUR_TURN;
    if (!endIfGameOver()) {
        // The others may still throw in, so the turn goes back to attacking and the cards are
        // picked up only in completeRound.
        _gameStatus = CGameModel::STATUS_TAKINGCARDS;
        returnToMainAttacker(CGameModel::ACTION_ATTACK);
    }
    setEnabledPlayersCards();
    return Refusal::NONE;
}

Refusal CServerGameModel::shiftUp(int seat, const CPlayingCard& card)
{
    if (!isToDefend(seat))
        return Refusal::NOT_YOUR_TURN;
    if (!player(seat).isCardPresent(card))
        return Refusal::NOT_IN_HAND;
    if (const Refusal refusal = shiftUpRefusal(card); refusal != Refusal::NONE)
        return refusal;
    putOnDesktopAttackCard(card);
    player(seat).removeCard(card);
    if (!endIfGameOver()) {
        // This must come before the attacker and the offset change, since indexThrower would then
        // name another seat.
        player(indexThrower()).setAction(CGamePlayer::ACTION_NONE);
        player(seat).setAction(CGamePlayer::ACTION_SHIFTUP);
        // The turn stays at defending, now for the next player, with the former defender as main
        // attacker.
        _indexAttacker = seat;
        _offsetAttacker = 0;
        _indexDefender = doCountIndexDefender(seat + 1);
        player(_indexDefender).setAction(CGamePlayer::ACTION_DEFEND);
    }
    setEnabledPlayersCards();
    return Refusal::NONE;
}

Refusal CServerGameModel::attackAsNPC(int seat)
{
    if (!isToAttack(seat))
        return Refusal::NOT_YOUR_TURN;
    if (const CPlayingCard card = isCanAttack() ? doAttackNPC() : CPlayingCard(); !card.isEmpty())
        return attack(seat, card);
    handOnThrowingIn();
    return Refusal::NONE;
}

Refusal CServerGameModel::defendAsNPC(int seat)
{
    // A refused step changes nothing, so the choices can be tried in turn: transfer, beat, take.
    // isCanStrikeOff keeps the NPC from spending cards on an attack that it cannot beat whole.
    if (shiftUp(seat, doShiftUpNPC()) == Refusal::NONE)
        return Refusal::NONE;
    if (isCanStrikeOff() && strikeOff(seat, doStrikeOffNPC()) == Refusal::NONE)
        return Refusal::NONE;
    return take(seat);
}

bool CServerGameModel::isToAttack(int seat) const
{
    return seat == indexThrower() && _gameActionID == CGameModel::ACTION_ATTACK;
}

bool CServerGameModel::isToDefend(int seat) const
{
    return seat == indexPlayer(_indexDefender) && _gameActionID == CGameModel::ACTION_DEFEND;
}

bool CServerGameModel::endIfGameOver()
{
    const bool over = isGameOver();
    if (over)
        _gameStatus = CGameModel::STATUS_GAMEOVER;
    return over;
}

void CServerGameModel::returnToMainAttacker(CGameModel::Action turn)
{
    player(indexThrower()).setAction(CGamePlayer::ACTION_NONE);
    _offsetAttacker = 0;
    player(_indexAttacker).setAction(CGamePlayer::ACTION_ATTACK);
    _gameActionID = turn;
}

void CServerGameModel::handOnThrowingIn()
{
    // The round is complete only when toNextAttacker finds no further seat with a card that fits
    // the table.
    if (!endIfGameOver() && !toNextAttacker())
        completeRound();
    setEnabledPlayersCards();
}

void CServerGameModel::completeRound()
{
    // Beaten cards stay on the table for everyone to see, until the next deal.
    if (_gameStatus == CGameModel::STATUS_TAKINGCARDS) {
        for (int slot = 0; slot < CGameDesktop::SLOT_COUNT; ++slot) {
            for (const CPlayingCard& card : {_desktop.attackCard(slot), _desktop.defendCard(slot)}) {
                if (!card.isEmpty())
                    player(_indexDefender).putCard(card);
            }
        }
        _desktop.cleanup();
    }
    // beginRound reads _roundStatus after the deal to see whether the defender took, so the old
    // status has to be kept here.
    _roundStatus = std::exchange(_gameStatus, CGameModel::STATUS_ROUNDCOMPLETE);
    ++_round;
    markCollector(_collectorID == player(_indexDefender).id() ? player(_indexDefender + 1).id() : _collectorID);
}

} // namespace vesk
