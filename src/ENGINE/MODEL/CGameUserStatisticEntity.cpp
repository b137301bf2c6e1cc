/*
 * Writes and reads a row of counts through one table that pairs each JSON key with its member, so
 * that both directions use the same keys.
 */
#include "ENGINE/MODEL/CGameUserStatisticEntity.h"

#include "PLATFORM/CJsonObject.h"

namespace vesk {

namespace {

using Row = CGameUserStatisticEntity;

// A counter without an entry here would be neither written nor read back.
constexpr std::pair<CJsonObject::Key, int Row::*> COUNTERS[] = {
    {"gamesStarted", &Row::gamesStarted}, {"gamesEnded", &Row::gamesEnded},       {"gamesWins", &Row::gamesWins},
    {"gamesLoses", &Row::gamesLoses},     {"gamesNeutrals", &Row::gamesNeutrals}, {"gamesEpWins", &Row::gamesEpWins},
    {"gamesEpLoses", &Row::gamesEpLoses},
};

} // namespace

QString CGameUserStatisticEntity::serialize() const
{
    CJsonObject json;
    for (const auto& [key, counter] : COUNTERS)
        json.set(key, this->*counter);
    return json.toText();
}

void CGameUserStatisticEntity::restore(const QString& text)
{
    // A text that does not parse leaves the counts as they were.
    if (const auto json = CJsonObject::parse(text)) {
        for (const auto& [key, counter] : COUNTERS)
            this->*counter = json->integer(key);
    }
}

} // namespace vesk
