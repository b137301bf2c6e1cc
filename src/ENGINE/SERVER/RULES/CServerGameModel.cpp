/*
 * Holds a game's state between its stored text and the players: restore() reads it, serialize()
 * writes it back, and toGameModel() derives what one user may see. breakOff() and resume() are a
 * pair that swaps live statuses for saved ones and back. They rely on `_players` and
 * `_playersSaveStatus` running in parallel, one entry for each seat. Seat numbers given to
 * player() may run past the last seat, since indexPlayer() wraps them.
 */
#include "ENGINE/SERVER/RULES/CServerGameModel.h"

#include "ENGINE/MODEL/Lists.h"
#include "LIB/CStringUtils.h"
#include "PLATFORM/CJsonObject.h"

#include <algorithm>

namespace vesk {

namespace {

template <typename Value>
Value required(std::optional<Value> value)
{
    if (!value)
        throw CUnreadableGame();
    return std::move(*value);
}

// restore() splits the seats at the separator first and decodes each piece afterwards, so both
// sides must keep this encoding.
QString writeSeat(const CGamePlayer& player)
{
    return CStringUtils::base64_encode(player.serializeToJSON());
}

} // namespace

CServerGameModel::CServerGameModel(int gameType)
    : _gameType(gameType)
    , _gameStatus(CGameModel::STATUS_INVITING)
{}

QString CServerGameModel::serialize() const
{
    const auto writeStatus = [](int status) { return QString::number(status); };
    const CJsonObject json{
        {"gameType", _gameType},
        {"gameStatus", _gameStatus},
        {"gameSaveStatus", _gameSaveStatus},
        {"gameActionID", _gameActionID},
        {"desktop", _desktop.serialize()},
        {"pack", _pack.serialize()},
        {"players", CStringUtils::join(_players, ITEM_SEPARATOR, writeSeat)},
        {"playersSaveStatus", CStringUtils::join(_playersSaveStatus, ITEM_SEPARATOR, writeStatus)},
        {"indexAttacker", _indexAttacker},
        {"indexDefender", _indexDefender},
        {"offsetAttacker", _offsetAttacker},
        {"round", _round},
        {"roundStatus", _roundStatus},
    };
    return json.toText();
}

// Fields are filled in as they are read, so after a throw the model holds a mixture of old and new
// state.
void CServerGameModel::restore(const QString& text, int collectorID)
{
    const CJsonObject json = required(CJsonObject::parse(text));
    _gameType = json.integer("gameType");
    if (!CGameModel::isGameType(_gameType))
        throw CUnreadableGame();
    _gameStatus = static_cast<CGameModel::Status>(json.integer("gameStatus"));
    _gameSaveStatus = static_cast<CGameModel::Status>(json.integer("gameSaveStatus"));
    _gameActionID = static_cast<CGameModel::Action>(json.integer("gameActionID"));
    _desktop.restore(required(json.findText("desktop")));
    _pack.restore(required(json.findText("pack")));

    _players.clear();
    for (const QString& seat : CStringUtils::split(required(json.findText("players")), ITEM_SEPARATOR))
        _players.emplace_back().restoreFromJSON(CStringUtils::base64_decode(seat));
    _playersSaveStatus.clear();
    for (const QString& status : CStringUtils::split(required(json.findText("playersSaveStatus")), ITEM_SEPARATOR))
        _playersSaveStatus.push_back(static_cast<CGamePlayer::Status>(status.toInt()));

    _indexAttacker = json.integer("indexAttacker");
    _indexDefender = json.integer("indexDefender");
    _offsetAttacker = json.integer("offsetAttacker");
    _round = json.integer("round");
    _roundStatus = static_cast<CGameModel::Status>(json.integer("roundStatus"));
    _collectorID = collectorID;
}

CGameModel CServerGameModel::toGameModel(int gameID, int ownerID, int userID) const
{
    CGameModel view;
    view.setGameID(gameID);
    view.setGameOwnerID(ownerID);
    // Without seats, indexPlayer() has nothing to wrap to and player() would reach into an empty
    // vector.
    if (!_players.empty()) {
        view.setGameAttackerID(player(_indexAttacker).id());
        view.setGameDefenderID(player(_indexDefender).id());
    }
    view.setGameType(_gameType);
    view.setGameStatus(_gameStatus);
    view.setActionID(_gameActionID);
    view.packCards().setSize(_pack.count());
    view.packCards().setTrumpCard(_pack.trumpCard());
    view.desktop() = _desktop;

    // The viewer comes first and the others follow in table order: for seat 2 of 4 that is 2, 3,
    // 0, 1. A user without a seat gets -1, raised to 0, and sees the seats as they are stored.
    const int firstSeat = std::max(getPlayerIndex(userID), 0);
    for (int i = 0; i < countPlayers(); ++i) {
        const CGamePlayer& seat = view.players().emplace_back(player(firstSeat + i));
        if (seat.id() != userID && _gameStatus != CGameModel::STATUS_GAMEOVER) {
            for (const auto& card : seat.cards())
                card->setHide(true);
        }
    }
    return view;
}

void CServerGameModel::seatPlayer(CGamePlayer player)
{
    _playersSaveStatus.push_back(player.status());
    _players.push_back(std::move(player));
}

void CServerGameModel::start(int ownerID)
{
    _gameStatus = CGameModel::STATUS_SHUFFLING;
    shuffle();
    _collectorID = ownerID;
}

void CServerGameModel::breakOff(int seat)
{
    // Pads a list shorter than the seats, so that the indexing below stays in range.
    _playersSaveStatus.resize(_players.size(), CGamePlayer::STATUS_GAMING);
    // A seat that has already left keeps its saved status; saving again would store LEAVED and
    // resume() could not bring the player back.
    if (player(seat).status() != CGamePlayer::STATUS_LEAVED) {
        _playersSaveStatus[indexPlayer(seat)] = player(seat).status();
        player(seat).setStatus(CGamePlayer::STATUS_LEAVED);
    }
    // Only the first break saves the status. A second would store GAMEBREAK over it, and the game
    // could not go on.
    if (_gameStatus != CGameModel::STATUS_GAMEBREAK)
        _gameSaveStatus = std::exchange(_gameStatus, CGameModel::STATUS_GAMEBREAK);
}

// Call it only on a broken-off game: the saved status replaces the current one unconditionally,
// and it is STATUS_NONE until a break sets it.
void CServerGameModel::resume()
{
    _playersSaveStatus.resize(_players.size(), CGamePlayer::STATUS_GAMING);
    _gameStatus = _gameSaveStatus;
    for (int seat = 0; seat < countPlayers(); ++seat) {
        if (_players[seat].status() == CGamePlayer::STATUS_LEAVED)
            _players[seat].setStatus(_playersSaveStatus[seat]);
    }
}

std::vector<CSeatScore> CServerGameModel::settle(int cost)
{
    // The scoring comes before the loop, while the seats still have the statuses they finished
    // with. `scores` is indexed by seat.
    std::vector<CSeatScore> scores = scoreGame(*this, cost);
    for (int seat = 0; seat < countPlayers(); ++seat)
        _players[seat].setStatus(scores[seat].won ? CGamePlayer::STATUS_WIN : CGamePlayer::STATUS_LOSE);
    return scores;
}

int CServerGameModel::indexPlayer(int index) const
{
    const int seats = countPlayers();
    // The remainder of a negative number is not positive in C++, hence the second step: with 4
    // seats, -1 gives -1 + 4 = 3, and 5 gives 1 + 4 = 5, then 1.
    return seats == 0 ? index : (index % seats + seats) % seats;
}

int CServerGameModel::getPlayerIndex(int userID) const
{
    const auto found = std::ranges::find(_players, userID, &CGamePlayer::id);
    return found != _players.end() ? static_cast<int>(found - _players.begin()) : -1;
}

int CServerGameModel::countPlayersWithCards() const
{
    return countPlayers() - static_cast<int>(std::ranges::count(_players, 0, &CGamePlayer::countCards));
}

// The search includes `seat` itself and goes round once: from seat 3 of 4, with 3 and 0 empty, it
// finds 1. When nobody holds cards, it falls back to `seat`, wrapped.
int CServerGameModel::doCountIndexDefender(int seat) const
{
    for (int i = 0; i < countPlayers(); ++i) {
        if (holdsCards(seat + i))
            return indexPlayer(seat + i);
    }
    return indexPlayer(seat);
}

bool CServerGameModel::isCoupleOut(int seat) const
{
    return !holdsCards(seat) && !holdsCards(seat + TO_PARTNER);
}

// Builds new cards from rank and suit alone, so changing the result leaves the player's hand as it
// is.
CServerGameModel::Cards CServerGameModel::hand(int seat) const
{
    Cards cards;
    for (const auto& card : player(seat).cards())
        cards.emplace_back(card->rank(), card->suit());
    return cards;
}

} // namespace vesk
