#pragma once

#include "ENGINE/SERVER/RULES/CServerGameModel.h"

#include <QStringList>

#include <ostream>

namespace vesk {

/// Lets a failed expectation say why a step was refused.
inline void PrintTo(Refusal refusal, std::ostream* out)
{
    *out << describe(refusal);
}

/// "6S", "10H", "QD", "AC"; the empty text is no card.
CPlayingCard cardNamed(const QString& name);
QString nameOf(const CPlayingCard& card);
/// In hand order: "6S 10H".
QString handText(const CGamePlayer& player);
/// In the form of CPosition::table.
QString tableText(const CGameDesktop& desktop);

// NOLINTBEGIN(readability-redundant-member-init): GCC warns of initializer lists that leave out a member without one
/// A moment of a game, written down. Cards that it does not name have been beaten off.
///
///     CPosition{.hands = {"6S 7S", "8S AH"}, .table = "6C/9C 9D", .pack = 10}
struct CPosition {
    int gameType = CGameModel::GAME_THROWUP;
    QStringList hands;    ///< by seat
    QString table = {};   ///< slot by slot; a beaten card is followed by "/" and the card on it
    int pack = 0;         ///< the cards left to deal, the trump included: the first in suit order that are nowhere else
    QString trump = "6H"; ///< the pack's last card; with an empty pack it only names the suit
    int attacker = 0;
    int defender = 1;
    int offset = 0; ///< from the main attacker to whoever is to throw in
    /// While it is STATUS_PLAYING the defender is to act if a card lies open, and otherwise the attacker.
    CGameModel::Status status = CGameModel::STATUS_PLAYING;
    int round = 1;
    bool taken = false; ///< whether the last round ended with the defender taking

    /// With the marks and the playable cards that the server would have set. Without `seats` the ids are 1, 2, ...
    CServerGameModel game(std::vector<CGamePlayer> seats = {}) const;
};
// NOLINTEND(readability-redundant-member-init)

} // namespace vesk
