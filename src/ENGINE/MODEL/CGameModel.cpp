/*
 * Answers rule questions about a snapshot and converts it to and from JSON. The pack, the table
 * and each player write their own text, which is embedded as a string, with the players joined by
 * a separator. Restoring hands each piece back to its part and then turns the seats so that the
 * given user comes first, as the layout functions expect of seat 0.
 */
#include "ENGINE/MODEL/CGameModel.h"

#include "ENGINE/MODEL/Lists.h"
#include "LIB/CStringUtils.h"
#include "PLATFORM/CJsonObject.h"

#include <algorithm>

namespace vesk {

void CGameModel::setGameType(int gameType)
{
    if (isGameType(gameType))
        _gameType = gameType;
}

const CGamePlayer* CGameModel::getPlayer(int index) const
{
    // The pointer leads into the seat vector, so it must not be kept across restoreFromJSON, which
    // clears that vector.
    return index >= 0 && index < countPlayers() ? &_players[index] : nullptr;
}

std::optional<int> CGameModel::seatOf(int userID) const
{
    const auto found = std::ranges::find(_players, userID, &CGamePlayer::id);
    return found != _players.end() ? std::optional(static_cast<int>(found - _players.begin())) : std::nullopt;
}

bool CGameModel::isCanShiftUp(const CPlayingCard& card) const
{
    // A rank has four cards, so with four on the table none is left to transfer with.
    const int attacks = _desktop.countAttackCards();
    // A single beaten card rules out a transfer, and so does a table without attack cards.
    if (_desktop.countDefendCards() > 0 || attacks == 0 || attacks > 3)
        return false;
    for (int i = 0; i < CGameDesktop::SLOT_COUNT; ++i) {
        // Every attack card must share the rank, and free slots are passed over, so gaps between
        // cards do no harm.
        if (const CPlayingCard attack = _desktop.attackCard(i); !attack.isEmpty() && attack.rank() != card.rank())
            return false;
    }
    return true;
}

bool CGameModel::isCanStrikeOff(const CPlayingCard& card) const
{
    for (int i = 0; i < CGameDesktop::SLOT_COUNT; ++i) {
        const CPlayingCard attack = _desktop.attackCard(i);
        // A slot is open when it has an attack card and no defence card at the same index. The
        // trump suit comes from the pack's trump card.
        if (!attack.isEmpty() && _desktop.defendCard(i).isEmpty() && card.beats(attack, _packCards.trumpCard().suit()))
            return true;
    }
    return false;
}

QString CGameModel::serializeToJSON() const
{
    const CJsonObject json{
        {"gameID", _gameID},
        {"gameOwnerID", _gameOwnerID},
        {"gameAttackerID", _gameAttackerID},
        {"gameDefenderID", _gameDefenderID},
        {"gameType", _gameType},
        {"gameStatus", _gameStatus},
        {"actionID", _actionID},
        {"pack", _packCards.serializeToJSON()},
        {"desktop", _desktop.serializeToJSON()},
        {"players", CStringUtils::join(_players, SEAT_SEPARATOR, &CGamePlayer::serializeToJSON)},
    };
    return json.toText();
}

void CGameModel::restoreFromJSON(const QString& text, int userID)
{
    const auto json = CJsonObject::parse(text);
    if (!json)
        return;
    _gameID = json->integer("gameID");
    _gameOwnerID = json->integer("gameOwnerID");
    _gameAttackerID = json->integer("gameAttackerID");
    _gameDefenderID = json->integer("gameDefenderID");
    _gameType = json->integer("gameType");
    _gameStatus = static_cast<Status>(json->integer("gameStatus"));
    _actionID = static_cast<Action>(json->integer("actionID"));
    _packCards.restoreFromJSON(json->text("pack"));
    _desktop.restoreFromJSON(json->text("desktop"));

    // A text without players keeps the present seats.
    if (const auto seats = json->findText("players")) {
        _players.clear();
        for (const QString& seat : CStringUtils::split(*seats, SEAT_SEPARATOR))
            _players.emplace_back().restoreFromJSON(seat);
        // Rotating keeps the seat order: users 7, 8, 9 read for user 8 become 8, 9, 7. A user
        // without a seat gives a turn of 0, which leaves the order as written.
        std::ranges::rotate(_players, _players.begin() + seatOf(userID).value_or(0));
    }
}

} // namespace vesk
