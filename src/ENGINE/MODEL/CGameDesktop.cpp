/*
 * Holds the table's slots and converts them to two text forms: a JSON object with one separated
 * list per row, and a compact text that goes pair by pair. Both readers write into the records
 * that the slots already hold, so sharers follow. Putting a card replaces the slot's record
 * instead, and whoever shares the old one no longer follows the slot.
 */
#include "ENGINE/MODEL/CGameDesktop.h"

#include "ENGINE/MODEL/Lists.h"
#include "LIB/CStringUtils.h"
#include "PLATFORM/CJsonObject.h"

#include <algorithm>

namespace vesk {

namespace {

using Row = CCardRecords<CPlayingCard>;

int countCards(const Row& row)
{
    // Empty records are skipped wherever they lie, so the count is not the index of the next free
    // slot.
    return static_cast<int>(std::ranges::count(row.list, false, &CPlayingCard::isEmpty));
}

CPlayingCard cardAt(const Row& row, int index)
{
    return row.holds(index) ? *row.list[index] : CPlayingCard();
}

void put(Row& row, int index, Row::Record card)
{
    // Dropping a null record keeps the row free of nulls, which the readers and writers here rely
    // on when they dereference each slot.
    if (card && row.holds(index))
        row.list[index] = std::move(card);
}

QString writeRow(const Row& row)
{
    return CStringUtils::join(row.list, ITEM_SEPARATOR, &CPlayingCard::serialize);
}

void readRow(Row& row, const QString& text)
{
    const QStringList cards = CStringUtils::split(text, ITEM_SEPARATOR);
    for (int i = 0; i < row.size(); ++i) {
        // Slots without a card in the text are emptied: two cards fill slots 0 and 1 and clear 2
        // to 5.
        if (i < cards.size())
            row.list[i]->restore(cards[i]);
        else
            row.list[i]->setRank(CPlayingCard::RANK_NONE);
    }
}

} // namespace

int CGameDesktop::countAttackCards() const
{
    return countCards(_attack);
}

int CGameDesktop::countDefendCards() const
{
    return countCards(_defend);
}

CPlayingCard CGameDesktop::attackCard(int index) const
{
    return cardAt(_attack, index);
}

CPlayingCard CGameDesktop::defendCard(int index) const
{
    return cardAt(_defend, index);
}

void CGameDesktop::putAttackCard(int index, Record card)
{
    put(_attack, index, std::move(card));
}

void CGameDesktop::putDefendCard(int index, Record card)
{
    put(_defend, index, std::move(card));
}

void CGameDesktop::putAttackCard(int index, const CPlayingCard& card)
{
    putAttackCard(index, std::make_shared<CPlayingCard>(card));
}

void CGameDesktop::putDefendCard(int index, const CPlayingCard& card)
{
    putDefendCard(index, std::make_shared<CPlayingCard>(card));
}

QString CGameDesktop::serializeToJSON() const
{
    return CJsonObject{{"attack", writeRow(_attack)}, {"defend", writeRow(_defend)}}.toText();
}

void CGameDesktop::restoreFromJSON(const QString& text)
{
    const auto json = CJsonObject::parse(text);
    const auto attack = json ? json->findText("attack") : std::nullopt;
    // Without an attack row neither row is touched.
    if (!attack)
        return;
    readRow(_attack, *attack);
    if (const auto defend = json->findText("defend"))
        readRow(_defend, *defend);
}

QString CGameDesktop::serialize() const
{
    QString text;
    for (int i = 0; i < SLOT_COUNT; ++i)
        text += _attack.list[i]->serialize() + _defend.list[i]->serialize();
    return text;
}

void CGameDesktop::restore(QStringView text)
{
    for (qsizetype i = 0; i < SLOT_COUNT; ++i) {
        // Each pair takes four characters, attack first: for i = 2, characters 8 and 9 are the
        // attack card, 10 and 11 the defence.
        _attack.list[i]->restore(text.mid(4 * i, 2));
        _defend.list[i]->restore(text.mid(4 * i + 2, 2));
    }
}

} // namespace vesk
