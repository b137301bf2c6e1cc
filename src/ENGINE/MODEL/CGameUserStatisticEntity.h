#pragma once

#include <QString>

namespace vesk {

/// A user's counts of the games of one type.
struct CGameUserStatisticEntity {
    int gamesStarted = 0;
    int gamesEnded = 0;
    int gamesWins = 0;
    int gamesLoses = 0;
    int gamesNeutrals = 0;
    int gamesEpWins = 0;  ///< won by giving epaulettes
    int gamesEpLoses = 0; ///< lost by receiving them

    QString serialize() const;
    void restore(const QString& text);

    bool operator==(const CGameUserStatisticEntity&) const = default;
};

} // namespace vesk
