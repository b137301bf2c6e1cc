#include "ENGINE/SERVER/RULES/CServerGameModel.h"

#include <algorithm>

namespace vesk {

namespace {

using Card = CPlayingCard;

/// While the pack holds so many cards, an NPC would rather take than give its best cards away.
constexpr int SPARING_PACK = 12;

/// With fewer cards than these an NPC no longer spares its plain kings and aces: at all, or as a last resort.
constexpr int TINY_HAND = 3;
constexpr int SMALL_HAND = 4;

constexpr int NO_RANK_SPARED = Card::RANK_A + 1;

/// A group of plain cards to lead from: at least `count` of one rank from `lowest` to `highest`.
struct Lead {
    int count;
    int lowest;
    int highest;
};

/// By preference: low cards before high ones and, among cards of about the same worth, pairs first.
constexpr Lead LEADS[] = {
    {2, Card::RANK_6, Card::RANK_9},  {1, Card::RANK_6, Card::RANK_9}, {2, Card::RANK_10, Card::RANK_J},
    {1, Card::RANK_10, Card::RANK_J}, {2, Card::RANK_Q, Card::RANK_K}, {1, Card::RANK_Q, Card::RANK_A},
};

/// The first card of `hand` that has the rank of one of `others`, which are tried in their order.
Card firstOfSameRank(const std::vector<Card>& hand, const std::vector<Card>& others)
{
    for (const Card& other : others) {
        if (const auto found = std::ranges::find(hand, other.rank(), &Card::rank); found != hand.end())
            return *found;
    }
    return {};
}

} // namespace

CPlayingCard CServerGameModel::doAttackNPC() const
{
    const Cards cards = hand(indexThrower());
    if (cards.empty())
        return {};
    if (_desktop.countAttackCards() == 0)
        return chooseLead(cards);
    return firstOfSameRank(isEndgame(cards) ? cards : withoutTrumps(cards), tableCards());
}

bool CServerGameModel::isCanStrikeOff() const
{
    CServerGameModel trial = *this;
    Cards cards = hand(_indexDefender);
    while (trial.countOpenAttacks() > 0) {
        const auto fitting =
            std::ranges::find_if(cards, [&](const Card& card) { return trial.isCanCardStrikeOff(card); });
        if (fitting == cards.end())
            return false;
        trial.putOnDesktopDefendCard(*fitting);
        cards.erase(fitting);
    }
    return true;
}

CPlayingCard CServerGameModel::doStrikeOffNPC() const
{
    const Card attack = firstOpenAttack();
    if (attack.isEmpty())
        return {};
    const Cards cards = hand(_indexDefender);
    const bool sparing = _pack.count() >= SPARING_PACK;
    const auto affords = [&](const Card& card, int sparedRank) {
        return !card.isEmpty() && (!sparing || card.rank() < sparedRank);
    };

    const Card plain = lowestBeatingCard(withoutTrumps(cards));
    if (affords(plain, std::ssize(cards) < TINY_HAND ? NO_RANK_SPARED : Card::RANK_K))
        return plain;

    const Card lowest = lowestBeatingCard(cards);
    if (isTrump(attack) || _pack.count() == 0)
        return affords(attack, Card::RANK_Q) ? lowest : Card();

    // The trump of the attack's own rank brings no new rank to the table for the others to throw in.
    if (const Card twin(attack.rank(), _pack.trumpCard().suit()); player(_indexDefender).isCardPresent(twin)) {
        if (affords(twin, Card::RANK_Q))
            return twin;
    } else if (!plain.isEmpty() && std::ssize(cards) < SMALL_HAND) {
        return plain;
    }
    return affords(lowest, isTrump(lowest) ? Card::RANK_K : Card::RANK_A) ? lowest : Card();
}

CPlayingCard CServerGameModel::doShiftUpNPC() const
{
    if (_desktop.countDefendCards() > 0)
        return {};
    const Cards cards = hand(_indexDefender);
    const bool lastCard = _pack.count() == 0 && cards.size() == 1;
    return firstOfSameRank(lastCard ? cards : withoutTrumps(cards), tableCards());
}

bool CServerGameModel::isEndgame(const Cards& cards) const
{
    return _pack.count() == 0 && cards.size() <= 2 && countPlayersWithCards() <= 2;
}

CServerGameModel::Cards CServerGameModel::withoutTrumps(Cards cards) const
{
    std::erase_if(cards, [this](const Card& card) { return isTrump(card); });
    return cards;
}

CPlayingCard CServerGameModel::chooseLead(const Cards& cards) const
{
    if (isEndgame(cards))
        return isCanCardsStrikeOff(cards.front(), cards.back()) ? cards.front() : cards.back();

    const Cards plain = withoutTrumps(cards);
    for (const auto& [count, lowest, highest] : LEADS) {
        for (int rank = lowest; rank <= highest; ++rank) {
            if (std::ranges::count(plain, rank, &Card::rank) >= count)
                return *std::ranges::find(plain, rank, &Card::rank);
        }
    }
    return std::ranges::min(cards, {}, &Card::rank);
}

CPlayingCard CServerGameModel::firstOpenAttack() const
{
    for (int slot = 0; slot < CGameDesktop::SLOT_COUNT; ++slot) {
        if (!_desktop.attackCard(slot).isEmpty() && _desktop.defendCard(slot).isEmpty())
            return _desktop.attackCard(slot);
    }
    return {};
}

CPlayingCard CServerGameModel::lowestBeatingCard(const Cards& cards) const
{
    Card lowest;
    for (const Card& card : cards) {
        if (isCanCardStrikeOff(card) && (lowest.isEmpty() || isCanCardsStrikeOff(lowest, card)))
            lowest = card;
    }
    return lowest;
}

} // namespace vesk
