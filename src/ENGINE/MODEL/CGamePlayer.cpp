/*
 * Manages one player's hand and converts the player to and from JSON. The hand is a list of shared
 * records: selecting, enabling and hiding change the records themselves, so sharers see it, while
 * adding, removing and sorting only change the list of pointers. An index is therefore good only
 * until the hand is next changed or sorted.
 */
#include "ENGINE/MODEL/CGamePlayer.h"

#include "ENGINE/MODEL/Lists.h"
#include "LIB/CStringUtils.h"
#include "PLATFORM/CJsonObject.h"

#include <algorithm>

namespace vesk {

void CGamePlayer::setType(int type)
{
    if (type >= PLAYER_REAL && type <= PLAYER_REMOTE)
        _type = static_cast<Type>(type);
}

void CGamePlayer::setAction(int action)
{
    // One value beyond the named actions is reserved.
    if (action >= ACTION_NONE && action <= ACTION_SHIFTUP + 1)
        _action = static_cast<Action>(action);
}

int CGamePlayer::countEnabledCards() const
{
    return static_cast<int>(std::ranges::count_if(cards(), &CGamePlayingCard::enabled));
}

CGamePlayer::Record CGamePlayer::selectedCard() const
{
    // The first selected card in hand order, or null when none is selected.
    const auto found = std::ranges::find_if(cards(), &CGamePlayingCard::selected);
    return found != cards().end() ? *found : nullptr;
}

int CGamePlayer::indexCardOf(const CPlayingCard& card) const
{
    const auto found = std::ranges::find_if(cards(), [&](const Record& held) { return held->isEqual(card); });
    return found != cards().end() ? static_cast<int>(found - cards().begin()) : -1;
}

void CGamePlayer::putCard(Record card)
{
    // Null records are dropped because the searches and sorts dereference every entry.
    if (card)
        _hand.list.push_back(std::move(card));
}

void CGamePlayer::putCard(const CPlayingCard& card)
{
    putCard(std::make_shared<CGamePlayingCard>(card));
}

void CGamePlayer::removeCard(const CPlayingCard& card)
{
    // Cards are matched by hash here, not by isEqual as in indexCardOf. Only the first match
    // leaves the hand, and a card that is not held changes nothing.
    if (const auto found = std::ranges::find(cards(), card.hash(), &CPlayingCard::hash); found != cards().end())
        _hand.list.erase(found);
}

void CGamePlayer::sortCardsByRank()
{
    // The suit only breaks ties between equal ranks: as (rank, suit), (6, 2) comes before (7, 1).
    // Sorting by suit puts the same two the other way round.
    std::ranges::sort(_hand.list, {}, [](const Record& card) { return std::pair(card->rank(), card->suit()); });
}

void CGamePlayer::sortCardsBySuit()
{
    std::ranges::sort(_hand.list, {}, [](const Record& card) { return std::pair(card->suit(), card->rank()); });
}

void CGamePlayer::selectCard(int index, bool selected)
{
    // An index outside the hand or a card already in the wanted state ends it here, so selecting
    // the selected card again leaves the others alone.
    if (!_hand.holds(index) || _hand.list[index]->selected() == selected)
        return;
    if (selected) {
        // Clearing the whole hand first means that a newly selected card is the only one.
        // Deselecting touches just its own card.
        for (const Record& other : _hand.list)
            other->setSelected(false);
    }
    _hand.list[index]->setSelected(selected);
}

void CGamePlayer::setCardEnabled(int index, bool enabled)
{
    if (_hand.holds(index))
        _hand.list[index]->setEnabled(enabled);
}

void CGamePlayer::hideCard(int index, bool hide)
{
    if (_hand.holds(index))
        _hand.list[index]->setHide(hide);
}

QString CGamePlayer::serializeToJSON() const
{
    return toListItem({
        {"name", _name},
        {"type", _type},
        {"id", _id},
        {"action", _action},
        {"description", _description},
        {"imageSrc", _imageSrc},
        {"status", _status},
        {"balance", _balance},
        {"cards", CStringUtils::join(cards(), ITEM_SEPARATOR, &CGamePlayingCard::serializeToJSON)},
    });
}

void CGamePlayer::restoreFromJSON(const QString& text)
{
    const auto json = CJsonObject::parse(text);
    if (!json)
        return;
    _name = json->text("name");
    _type = static_cast<Type>(json->integer("type"));
    _id = json->integer("id");
    _action = static_cast<Action>(json->integer("action"));
    _description = json->text("description");
    _imageSrc = json->text("imageSrc");
    _status = static_cast<Status>(json->integer("status"));
    _balance = json->integer("balance");

    // A text without cards keeps the present hand. Otherwise the cards read are new records,
    // unlike the table's, which are read in place, so whoever shares the old ones must fetch them
    // again.
    if (const auto hand = json->findText("cards")) {
        cleanupCards();
        for (const QString& card : CStringUtils::split(*hand, ITEM_SEPARATOR))
            _hand.list.emplace_back(std::make_shared<CGamePlayingCard>())->restoreFromJSON(card);
    }
}

} // namespace vesk
