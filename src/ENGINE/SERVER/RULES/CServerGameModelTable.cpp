/*
 * Answers what the rules allow for the cards now on the table, and puts cards there. The tests
 * read the desktop, the hands and the pack and change nothing; the two put methods repeat the
 * matching test and return false with the table untouched when it fails. Defence rests on
 * findBeatingChain, which serves both the test and the move, so the two agree on where a card
 * goes.
 */
#include "ENGINE/SERVER/RULES/CServerGameModel.h"

#include <algorithm>

namespace vesk {

namespace {

constexpr int SLOT_COUNT = CGameDesktop::SLOT_COUNT;

/// A rank has four cards, and one of them has to be left to transfer with.
constexpr int MAX_ATTACKS_TO_SHIFT = 3;
constexpr int MIN_SHOULDER_STRAPS = 2;

bool hasRank(const std::vector<CPlayingCard>& cards, int rank)
{
    return std::ranges::find(cards, rank, &CPlayingCard::rank) != cards.end();
}

} // namespace

bool CServerGameModel::isCanCardsStrikeOff(const CPlayingCard& defence, const CPlayingCard& attack) const
{
    return !defence.isEmpty() && !attack.isEmpty() && defence.beats(attack, _pack.trumpCard().suit());
}

bool CServerGameModel::isCanCardAttack(const CPlayingCard& card) const
{
    const int attacks = _desktop.countAttackCards();
    return !card.isEmpty() && (attacks == 0 || (attacks < SLOT_COUNT && hasRank(tableCards(), card.rank())));
}

bool CServerGameModel::isCanPlayerAttack(int seat) const
{
    // Each open card needs an answer from the defender's hand: with two cards left and one open
    // another may be added, with two open it may not.
    return indexPlayer(seat) != indexPlayer(_indexDefender) &&
           countOpenAttacks() < player(_indexDefender).countCards() &&
           std::ranges::any_of(hand(seat), [this](const CPlayingCard& card) { return isCanCardAttack(card); });
}

bool CServerGameModel::isCanCardStrikeOff(const CPlayingCard& card) const
{
    std::vector<int> chain;
    return findBeatingChain(card, chain);
}

Refusal CServerGameModel::shiftUpRefusal() const
{
    const int attacks = _desktop.countAttackCards();
    if ((_gameType & CGameModel::GAME_SHIFTUP) == 0)
        return Refusal::NO_TRANSFER_IN_GAME;
    if (_desktop.countDefendCards() > 0 || attacks > MAX_ATTACKS_TO_SHIFT)
        return Refusal::TRANSFER_TOO_LATE;
    // The test for an empty table must come first, as front() needs a card. Nothing has been
    // beaten at this point, so the table holds attack cards only.
    if (attacks == 0 || !isAttackOfOneRank() || !hasRank(hand(_indexDefender), tableCards().front().rank()))
        return Refusal::WRONG_RANK_TO_TRANSFER;
    const int receiver = doCountIndexDefender(_indexDefender + 1);
    // The transfer adds a card to the attack: passing on two makes three, so a receiver with only
    // two is refused.
    if (receiver == indexPlayer(_indexDefender) || player(receiver).countCards() <= attacks)
        return Refusal::RECEIVER_OUT_OF_CARDS;
    return Refusal::NONE;
}

Refusal CServerGameModel::shiftUpRefusal(const CPlayingCard& card) const
{
    const Refusal refusal = shiftUpRefusal();
    if (refusal == Refusal::NONE && card.rank() != tableCards().front().rank())
        return Refusal::WRONG_RANK_TO_TRANSFER;
    return refusal;
}

bool CServerGameModel::isGameOver() const
{
    if (_pack.count() > 0)
        return false;
    // Fewer than two also covers the case that nobody holds a card.
    return isCoupleGame() ? isCoupleOut(0) || isCoupleOut(1) : countPlayersWithCards() < 2;
}

bool CServerGameModel::isShoulderStraps() const
{
    return _gameStatus == CGameModel::STATUS_GAMEOVER && _desktop.countAttackCards() >= MIN_SHOULDER_STRAPS &&
           isAttackOfOneRank();
}

bool CServerGameModel::putOnDesktopAttackCard(const CPlayingCard& card)
{
    if (!isCanCardAttack(card))
        return false;
    // isCanCardAttack has made sure that a slot is free, so the search ends inside the table.
    int slot = 0;
    while (!_desktop.attackCard(slot).isEmpty())
        ++slot;
    _desktop.putAttackCard(slot, card);
    return true;
}

bool CServerGameModel::putOnDesktopDefendCard(const CPlayingCard& card)
{
    std::vector<int> chain;
    if (!findBeatingChain(card, chain))
        return false;
    // Each card put down frees the one it replaces for the next slot. Say slot 0 has a 7 under a
    // jack, slot 1 an open 9 of the same plain suit, and an 8 is played: the chain is 0, 1, the 8
    // goes on the 7 and the jack moves to the 9.
    CPlayingCard moving = card;
    for (const int slot : chain)
        _desktop.putDefendCard(slot, std::exchange(moving, _desktop.defendCard(slot)));
    return true;
}

bool CServerGameModel::toNextAttacker()
{
    const auto fits = [this](const CPlayingCard& card) { return isCanCardAttack(card); };
    const int step = isCoupleGame() ? TO_PARTNER : 1;
    // The search only goes forward from the present offset, so a seat that passed is not asked
    // again until the offset is reset.
    for (int offset = _offsetAttacker + step; offset < countPlayers(); offset += step) {
        const int seat = indexPlayer(_indexAttacker + offset);
        if (seat != indexPlayer(_indexDefender) && std::ranges::any_of(hand(seat), fits)) {
            player(indexThrower()).setAction(CGamePlayer::ACTION_NONE);
            player(seat).setAction(CGamePlayer::ACTION_ATTACK);
            _offsetAttacker = offset;
            return true;
        }
    }
    return false;
}

void CServerGameModel::setEnabledPlayersCards()
{
    // Outside these two statuses every card is disabled, whatever actions the seats still have.
    const bool inRound = _gameStatus == CGameModel::STATUS_PLAYING || _gameStatus == CGameModel::STATUS_TAKINGCARDS;
    for (int seat = 0; seat < countPlayers(); ++seat) {
        const CGamePlayer::Action action = inRound ? _players[seat].action() : CGamePlayer::ACTION_NONE;
        const bool attacks = action == CGamePlayer::ACTION_ATTACK && isCanPlayerAttack(seat);
        const bool defends = action == CGamePlayer::ACTION_DEFEND;
        for (const auto& card : _players[seat].cards())
            card->setEnabled((attacks && isCanCardAttack(*card)) || (defends && isCanCardDefend(*card)));
    }
}

CServerGameModel::Cards CServerGameModel::tableCards() const
{
    Cards cards;
    for (const auto cardIn : {&CGameDesktop::attackCard, &CGameDesktop::defendCard}) {
        for (int slot = 0; slot < SLOT_COUNT; ++slot)
            cards.push_back((_desktop.*cardIn)(slot));
    }
    std::erase_if(cards, std::mem_fn(&CPlayingCard::isEmpty));
    return cards;
}

bool CServerGameModel::isAttackOfOneRank() const
{
    Cards attacks = tableCards();
    // tableCards lists the attack cards first, so cutting the list to their number drops the
    // defence. An empty table counts as one rank, which is why callers check the number of attacks
    // too.
    attacks.resize(_desktop.countAttackCards());
    return std::ranges::adjacent_find(attacks, std::not_equal_to(), &CPlayingCard::rank) == attacks.end();
}

bool CServerGameModel::findBeatingChain(const CPlayingCard& card, std::vector<int>& chain) const
{
    // Open slots come first: a defending card is displaced only when nothing else will do.
    for (const bool open : {true, false}) {
        for (int slot = 0; slot < SLOT_COUNT; ++slot) {
            const CPlayingCard displaced = _desktop.defendCard(slot);
            if (displaced.isEmpty() != open || std::ranges::count(chain, slot) > 0 ||
                !isCanCardsStrikeOff(card, _desktop.attackCard(slot)))
                continue;
            // The chain holds a slot at most once, which bounds the recursion, and on success it
            // ends at an open slot. A dead end is popped again, so a failed search leaves the
            // chain as it was.
            chain.push_back(slot);
            if (open || findBeatingChain(displaced, chain))
                return true;
            chain.pop_back();
        }
    }
    return false;
}

} // namespace vesk
