/*
 * Writes a card as two digits, suit before rank, and reads it back, with 0 for a value that has no
 * digit.
 */
#include "ENGINE/MODEL/CPlayingCard.h"

#include <algorithm>

namespace vesk {

namespace {

constexpr QStringView DIGITS = u"0123456789ABCDEF";

QChar toDigit(int value)
{
    return DIGITS[value >= 0 && value < DIGITS.size() ? value : 0];
}

int fromDigit(QChar digit)
{
    // An unknown character, a lower-case letter included, is found at -1 and so becomes 0.
    return std::max(static_cast<int>(DIGITS.indexOf(digit)), 0);
}

} // namespace

QString CPlayingCard::serialize() const
{
    return QString(toDigit(_suit)) + toDigit(_rank);
}

void CPlayingCard::restore(QStringView text)
{
    const bool whole = text.size() == 2;
    _suit = whole ? fromDigit(text[0]) : SUIT_SPADE;
    _rank = whole ? fromDigit(text[1]) : RANK_NONE;
}

} // namespace vesk
