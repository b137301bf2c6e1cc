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

QString writeSeat(const CGamePlayer& player)
{
    return CStringUtils::base64_encode(player.serializeToJSON());
}

} // namespace

QString CServerGameModel::serialize() const
{
    const auto writeStatus = [](int status) { return QString::number(status); };
    const CJsonObject json{
        {"gameType", gameType},
        {"gameStatus", gameStatus},
        {"gameSaveStatus", gameSaveStatus},
        {"gameActionID", gameActionID},
        {"desktop", desktop.serialize()},
        {"pack", pack.serialize()},
        {"players", CStringUtils::join(players, ITEM_SEPARATOR, writeSeat)},
        {"playersSaveStatus", CStringUtils::join(playersSaveStatus, ITEM_SEPARATOR, writeStatus)},
        {"indexAttacker", indexAttacker},
        {"indexDefender", indexDefender},
        {"offsetAttacker", offsetAttacker},
        {"round", round},
        {"roundStatus", roundStatus},
    };
    return json.toText();
}

void CServerGameModel::restore(const QString& text)
{
    const CJsonObject json = required(CJsonObject::parse(text));
    gameType = json.integer("gameType");
    if (!CGameModel::isGameType(gameType))
        throw CUnreadableGame();
    gameStatus = static_cast<CGameModel::Status>(json.integer("gameStatus"));
    gameSaveStatus = static_cast<CGameModel::Status>(json.integer("gameSaveStatus"));
    gameActionID = static_cast<CGameModel::Action>(json.integer("gameActionID"));
    desktop.restore(required(json.findText("desktop")));
    pack.restore(required(json.findText("pack")));

    players.clear();
    for (const QString& seat : CStringUtils::split(required(json.findText("players")), ITEM_SEPARATOR))
        players.emplace_back().restoreFromJSON(CStringUtils::base64_decode(seat));
    playersSaveStatus.clear();
    for (const QString& status : CStringUtils::split(required(json.findText("playersSaveStatus")), ITEM_SEPARATOR))
        playersSaveStatus.push_back(static_cast<CGamePlayer::Status>(status.toInt()));

    indexAttacker = json.integer("indexAttacker");
    indexDefender = json.integer("indexDefender");
    offsetAttacker = json.integer("offsetAttacker");
    round = json.integer("round");
    roundStatus = static_cast<CGameModel::Status>(json.integer("roundStatus"));
}

CGameModel CServerGameModel::toGameModel(int gameID, int ownerID, int userID) const
{
    CGameModel view;
    view.setGameID(gameID);
    view.setGameOwnerID(ownerID);
    if (!players.empty()) {
        view.setGameAttackerID(player(indexAttacker).id());
        view.setGameDefenderID(player(indexDefender).id());
    }
    view.setGameType(gameType);
    view.setGameStatus(gameStatus);
    view.setActionID(gameActionID);
    view.packCards().setSize(pack.count());
    view.packCards().setTrumpCard(pack.trumpCard());
    view.desktop() = desktop;

    const int firstSeat = std::max(getPlayerIndex(userID), 0);
    for (int i = 0; i < countPlayers(); ++i) {
        const CGamePlayer& seat = view.players().emplace_back(player(firstSeat + i));
        if (seat.id() != userID && gameStatus != CGameModel::STATUS_GAMEOVER) {
            for (const auto& card : seat.cards())
                card->setHide(true);
        }
    }
    return view;
}

void CServerGameModel::breakOff(int seat)
{
    playersSaveStatus.resize(players.size(), CGamePlayer::STATUS_GAMING);
    if (player(seat).status() != CGamePlayer::STATUS_LEAVED) {
        playersSaveStatus[indexPlayer(seat)] = player(seat).status();
        player(seat).setStatus(CGamePlayer::STATUS_LEAVED);
    }
    if (gameStatus != CGameModel::STATUS_GAMEBREAK)
        gameSaveStatus = std::exchange(gameStatus, CGameModel::STATUS_GAMEBREAK);
}

void CServerGameModel::resume()
{
    playersSaveStatus.resize(players.size(), CGamePlayer::STATUS_GAMING);
    gameStatus = gameSaveStatus;
    for (int seat = 0; seat < countPlayers(); ++seat) {
        if (players[seat].status() == CGamePlayer::STATUS_LEAVED)
            players[seat].setStatus(playersSaveStatus[seat]);
    }
}

int CServerGameModel::indexPlayer(int index) const
{
    const int seats = countPlayers();
    return seats == 0 ? index : (index % seats + seats) % seats;
}

int CServerGameModel::getPlayerIndex(int userID) const
{
    const auto found = std::ranges::find(players, userID, &CGamePlayer::id);
    return found != players.end() ? static_cast<int>(found - players.begin()) : -1;
}

int CServerGameModel::countPlayersWithCards() const
{
    return countPlayers() - static_cast<int>(std::ranges::count(players, 0, &CGamePlayer::countCards));
}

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

CServerGameModel::Cards CServerGameModel::hand(int seat) const
{
    Cards cards;
    for (const auto& card : player(seat).cards())
        cards.emplace_back(card->rank(), card->suit());
    return cards;
}

} // namespace vesk
