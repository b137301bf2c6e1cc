/*
 * Keeps the pack as a row of entries in which flags, and not removal, tell what was dealt. The
 * constructor lays out the cards in order, shuffle() mixes them and makes them all available, and
 * popCard() takes the first one still available. As a dealt entry keeps its place, the last one
 * can name the trump to the end of the game.
 */
#include "ENGINE/MODEL/CPackPlayingCards.h"

#include "PLATFORM/CRandom.h"

#include <algorithm>
#include <stdexcept>

namespace vesk {

namespace {

constexpr qsizetype ENTRY_LENGTH = 3;
constexpr int VISIBLE_BIT = 1;
constexpr int ENABLED_BIT = 2;

} // namespace

CPackPlayingCards::CPackPlayingCards(int size)
{
    if (size != SIZE)
        throw std::invalid_argument("PackSizeNotSupported");
    // Four suits of nine ranks, from 6 to the ace, make the 36 cards.
    for (int suit = CPlayingCard::SUIT_SPADE; suit <= CPlayingCard::SUIT_HEART; ++suit) {
        for (int rank = CPlayingCard::RANK_6; rank <= CPlayingCard::RANK_A; ++rank)
            _entries.push_back({CPlayingCard(rank, suit)});
    }
}

int CPackPlayingCards::count() const
{
    return static_cast<int>(std::ranges::count_if(_entries, &CPackPlayingCard::isInPack));
}

void CPackPlayingCards::shuffle()
{
    _trumpCardEnabled = false;
    for (auto& entry : _entries)
        entry.visible = entry.enabled = true;
    std::ranges::shuffle(_entries, CRandom::instance());
}

std::optional<CPlayingCard> CPackPlayingCards::popCard()
{
    const auto next = std::ranges::find_if(_entries, &CPackPlayingCard::isInPack);
    if (next == _entries.end())
        return std::nullopt;
    next->visible = next->enabled = false;
    return next->card;
}

QString CPackPlayingCards::serialize() const
{
    QString text;
    // A card still to be dealt ends in 3, both bits set, and a dealt one in 0.
    for (const auto& [card, visible, enabled] : _entries)
        text += card.serialize() + QString::number((visible ? VISIBLE_BIT : 0) | (enabled ? ENABLED_BIT : 0));
    return text + (_trumpCardEnabled ? '1' : '0');
}

void CPackPlayingCards::restore(QStringView text)
{
    // The trump's character is left out of the division: 36 cards take 36 * 3 + 1 = 109
    // characters. An empty text gives 0 cards and is refused.
    const qsizetype cards = (text.size() - 1) / ENTRY_LENGTH;
    if (cards != SIZE && cards != 52 && cards != 54)
        return;

    _entries.resize(cards);
    for (auto& [card, visible, enabled] : _entries) {
        card.restore(text.first(2));
        const int flags = text.sliced(2, 1).toInt();
        visible = (flags & VISIBLE_BIT) != 0;
        enabled = (flags & ENABLED_BIT) != 0;
        text = text.sliced(ENTRY_LENGTH);
    }
    _trumpCardEnabled = text.front() != '0';
}

} // namespace vesk
