/*
 * Takes a game from its creation to its start. A player's row begins as STATUS_JOINING, becomes
 * STATUS_INVITED when the owner picks him, and turns into STATUS_GAMING in start(), which drops
 * the rows that were not picked. Each change runs in a transaction, and a return before commit()
 * stores nothing. The lists write too: they clear out abandoned games, drop players who cannot pay
 * and may break off surplus running games.
 */
#include "ENGINE/SERVER/LOCAL/CLocalLobby.h"

#include "ENGINE/MODEL/Lists.h"
#include "ENGINE/SERVER/LOCAL/CLocalRating.h"
#include "ENGINE/SERVER/LOCAL/CLocalSavedGames.h"
#include "ENGINE/SERVER/LOCAL/Costs.h"
#include "LIB/CStringUtils.h"
#include "PLATFORM/DATABASE/CDatabase.h"

#include <algorithm>

namespace vesk {

namespace {

// The owner takes the remaining seat.
constexpr int MAX_INVITED = CGameModel::MAX_PLAYERS - 1;

// Those who only asked to join are still STATUS_JOINING and do not count for the start.
bool isAdmitted(const CGamePlayer& player)
{
    return player.status() == CGamePlayer::STATUS_OWNER || player.status() == CGamePlayer::STATUS_INVITED;
}

// `seats` must already be reduced to the admitted players. A couple game needs a full table, any
// other at least two.
bool canStart(const CServerGameModel& game, const std::vector<CGamePlayer>& seats, int ownerID)
{
    // The first card is the owner's, so without him nobody would ever be dealt one.
    return std::ranges::count(seats, ownerID, &CGamePlayer::id) > 0 &&
           (game.isCoupleGame() ? seats.size() == CGameModel::MAX_PLAYERS : seats.size() > 1);
}

/// From rows that are ordered by age; the owners stay in the order in which they first turn up.
std::vector<CSqlRow> latestOfEachOwner(const std::vector<CSqlRow>& rows)
{
    // For owner A at 10:00, B at 10:05 and A again at 10:10 this gives A's 10:10 and then B's
    // 10:05. The result is therefore no longer ordered by age, and a caller who wants the oldest
    // has to search for it.
    std::vector<CSqlRow> latest;
    for (const CSqlRow& row : rows) {
        const auto known = std::ranges::find(latest, row.integer("owner"),
                                             [](const CSqlRow& other) { return other.integer("owner"); });
        if (known == latest.end())
            latest.push_back(row);
        else if (row.time("time_created") > known->time("time_created"))
            *known = row;
    }
    return latest;
}

} // namespace

std::optional<QString> CLocalLobby::create(int ownerID, int gameType) const
{
    // An unknown user gets an empty answer, while a wrong type or a low balance is thrown as a
    // refusal with its reason.
    const auto balance = balanceOf(ownerID);
    if (!balance)
        return std::nullopt;
    _games.dbVacuum();
    // Has to come before getCostGame(), which is then asked only about a known type.
    if (!CGameModel::isGameType(gameType))
        throw CRefusal("LANG_ERROR_GAME_TYPE");
    if (*balance < getCostGame(gameType))
        throw CRefusal("LANG_LOW_BALANCE");
    CServerGameModel game(gameType);
    CGameSetup::shuffle(game);

    auto transaction = db().begin();
    // Only games that are still inviting make way; a running game of the same owner stays. The
    // next call removes the seats that this leaves without a game.
    db().execute("DELETE FROM games WHERE owner = :owner AND status = :inviting",
                 {{":owner", ownerID}, {":inviting", CGameModel::STATUS_INVITING}});
    _games.removePlayersWithoutGame();
    const int gameID = _games.add(ownerID, game);
    // The owner's row goes in first, so that he leads the NPCs added within the same second.
    _games.addPlayer(gameID, ownerID, CGamePlayer::STATUS_OWNER);
    for (const CGameUserEntity& npc : store().npc()) {
        // NPCs enter like users who ask to join, and the owner still has to invite them.
        if (npc.balance >= getCostGame(gameType))
            _games.addPlayer(gameID, npc.uid, CGamePlayer::STATUS_JOINING);
    }
    // Belongs before the commit, because it may delete seats. `game` is moved from and must not be
    // used afterwards.
    QString snapshot = fillLobbyGame(gameID, ownerID, std::move(game));
    transaction.commit();
    return snapshot;
}

bool CLocalLobby::remove(int gameID, int ownerID) const
{
    auto transaction = db().begin();
    if (const auto row = _games.find(gameID); !row || row->ownerID != ownerID)
        return false;
    _games.remove(gameID);
    transaction.commit();
    return true;
}

std::optional<QString> CLocalLobby::start(int gameID, int ownerID) const
{
    auto transaction = db().begin();
    const auto row = _games.findOwned(gameID, ownerID, CGameModel::STATUS_INVITING);
    if (!row)
        return std::nullopt;
    // Starts from an empty game of the row's type. The seats come from `gameplayers`, and save()
    // replaces the snapshot that create() stored.
    CServerGameModel game(row->type);
    std::vector<CGamePlayer> seats = _games.players(gameID);
    std::erase_if(seats, std::not_fn(isAdmitted));
    // Nothing has been written up to here, so a refusal leaves the lobby as it was.
    if (!canStart(game, seats, ownerID))
        return std::nullopt;

    for (const CGamePlayer& player : seats)
        takeSeat(gameID, game, player);
    // Has to follow takeSeat(), which marks the admitted players as gaming; any earlier, their
    // rows would be deleted as well.
    db().execute("DELETE FROM gameplayers WHERE gid = :gid AND status <> :gaming",
                 {{":gid", gameID}, {":gaming", CGamePlayer::STATUS_GAMING}});
    game.start(ownerID);
    _games.save(*row, game);

    // Only NPCs will wait for ever for a game to go on.
    const bool breakable = std::ranges::count(seats, CGamePlayer::PLAYER_REAL, &CGamePlayer::type) == 1;
    // An owner with two NPCs counts one real player, so dbVacuum() will spare the game. With two
    // real players it is deleted once it has been left alone for over an hour.
    db().execute("UPDATE games SET breakable = :breakable WHERE id = :gid",
                 {{":breakable", breakable}, {":gid", gameID}});
    transaction.commit();
    return row->view(game, ownerID);
}

QString CLocalLobby::listInviting(int ownerID, int gameID) const
{
    _games.dbVacuum();
    _games.updatePlayer(ownerID);
    // With a `gameID` of 0 the test `0 IN (0, id)` holds for every row; with 7 it holds only for
    // the game 7.
    return listLobbyGames(
        db().select("SELECT id, owner, type FROM games "
                    "WHERE status = :inviting AND owner = :owner AND :gid IN (0, id) ORDER BY id",
                    {{":inviting", CGameModel::STATUS_INVITING}, {":owner", ownerID}, {":gid", gameID}}));
}

QString CLocalLobby::listAvailable(int userID) const
{
    _games.dbVacuum();
    // A running game comes first and is returned alone, so a user who is playing sees no
    // invitations.
    if (const auto running = chooseRunningGame(userID))
        return running->view(running->game(), userID);
    _games.updatePlayer(userID);
    return listLobbyGames(
        db().select("SELECT id, owner, type FROM games WHERE status = :inviting AND owner <> :uid ORDER BY id",
                    {{":inviting", CGameModel::STATUS_INVITING}, {":uid", userID}}));
}

void CLocalLobby::join(int gameID, int userID) const
{
    auto transaction = db().begin();
    const auto row = _games.find(gameID);
    // Any row in this game, whatever its status, keeps the user from getting a second one.
    if (!row || row->status != CGameModel::STATUS_INVITING ||
        _games.playerStatus(gameID, userID) != CGamePlayer::STATUS_NONE)
        return;
    // An empty optional compares less than any number, so an unknown user is turned away even if
    // the game costs nothing.
    if (balanceOf(userID) >= getCostGame(row->type))
        _games.addPlayer(gameID, userID, CGamePlayer::STATUS_JOINING);
    transaction.commit();
}

void CLocalLobby::invite(int gameID, int ownerID, int userID) const
{
    auto transaction = db().begin();
    if (!_games.findOwned(gameID, ownerID, CGameModel::STATUS_INVITING))
        return;
    // The statement checks and changes in one go: it touches only a player who is waiting, and
    // only while fewer than MAX_INVITED are invited. Otherwise no row changes and no error arises.
    // The renewed time_invited seats players in the order of their invitations.
    db().execute(
        "UPDATE gameplayers SET status = :invited, time_invited = datetime('now'), time_updated = datetime('now') "
        "WHERE uid = :uid AND gid = :gid AND status = :joining "
        "AND (SELECT count(*) FROM gameplayers WHERE gid = :gid AND status = :invited) < :most",
        {{":uid", userID},
         {":gid", gameID},
         {":joining", CGamePlayer::STATUS_JOINING},
         {":invited", CGamePlayer::STATUS_INVITED},
         {":most", MAX_INVITED}});
    transaction.commit();
}

void CLocalLobby::uninvite(int gameID, int ownerID, int userID) const
{
    auto transaction = db().begin();
    // The player goes back to waiting instead of losing his row, so the owner can invite him
    // again.
    if (_games.findOwned(gameID, ownerID, CGameModel::STATUS_INVITING) &&
        _games.playerStatus(gameID, userID) == CGamePlayer::STATUS_INVITED)
        _games.setPlayerStatus(gameID, userID, CGamePlayer::STATUS_JOINING);
    transaction.commit();
}

// Keeps an unknown user apart from one whose balance is 0.
std::optional<int> CLocalLobby::balanceOf(int userID) const
{
    const auto row = db().selectFirst("SELECT balance FROM users WHERE id = :uid", {{":uid", userID}});
    return row ? std::optional(row->integer("balance")) : std::nullopt;
}

QString CLocalLobby::fillLobbyGame(int gameID, int ownerID, CServerGameModel game) const
{
    // players() returns a list of its own, so deleting rows does not disturb the loop. A balance
    // equal to the cost is enough to stay. The caller has to hold the transaction.
    for (CGamePlayer& player : _games.players(gameID)) {
        if (player.balance() < getCostGame(game.gameType()))
            _games.removePlayer(gameID, player.id());
        else
            game.seatPlayer(std::move(player));
    }
    return game.toGameModel(gameID, ownerID, ownerID).serializeToJSON();
}

QString CLocalLobby::listLobbyGames(const std::vector<CSqlRow>& rows) const
{
    // An empty list needs no transaction, and its answer is an empty string.
    if (rows.empty())
        return {};
    auto transaction = db().begin();
    QString list = CStringUtils::join(rows, LIST_SEPARATOR, [this](const CSqlRow& row) {
        return fillLobbyGame(row.integer("id"), row.integer("owner"), CServerGameModel(row.integer("type")));
    });
    transaction.commit();
    return list;
}

std::optional<CGameRow> CLocalLobby::chooseRunningGame(int userID) const
{
    // BETWEEN relies on the order of the status values: whatever lies from STATUS_SHUFFLING to
    // STATUS_ROUNDCOMPLETE counts as running.
    const std::vector<CSqlRow> running = latestOfEachOwner(
        db().select("SELECT id, owner, time_created FROM games JOIN gameplayers ON gid = id "
                    "WHERE uid = :uid AND gameplayers.status = :gaming AND games.status BETWEEN :first AND :last "
                    "ORDER BY time_created, id",
                    {{":uid", userID},
                     {":gaming", CGamePlayer::STATUS_GAMING},
                     {":first", CGameModel::STATUS_SHUFFLING},
                     {":last", CGameModel::STATUS_ROUNDCOMPLETE}}));
    if (running.empty())
        return std::nullopt;

    // The oldest among the latest games wins: of A's 10:10 and B's 10:05, B's is kept and A's is
    // left.
    const int oldest =
        std::ranges::min(running, {}, [](const CSqlRow& row) { return row.time("time_created"); }).integer("id");
    for (const CSqlRow& row : running) {
        // A failure to leave one game is logged and stops neither the others nor the answer.
        if (row.integer("id") != oldest)
            logDatabaseError([&] { CLocalSavedGames(store()).leave(row.integer("id"), userID); });
    }
    return _games.find(oldest);
}

void CLocalLobby::takeSeat(int gameID, CServerGameModel& game, CGamePlayer player) const
{
    CLocalRating(store()).doPlayerStartGame(game.gameType(), player.id());
    // Has to come before the delete below, which would otherwise take the player's row in this
    // very game, as he is still invited or its owner.
    _games.setPlayerStatus(gameID, player.id(), CGamePlayer::STATUS_GAMING);
    // Whoever sits down here stops waiting for other games.
    db().execute(
        "DELETE FROM gameplayers WHERE uid = :uid AND status NOT IN (:gaming, :left)",
        {{":uid", player.id()}, {":gaming", CGamePlayer::STATUS_GAMING}, {":left", CGamePlayer::STATUS_LEAVED}});

    player.setStatus(CGamePlayer::STATUS_GAMING);
    // `player` was read before the cost was taken from the table, so the copy is reduced as well.
    // With a balance of 100 and a cost of 10, both end at 90.
    player.setBalance(player.balance() - getCostGame(game.gameType()));
    game.seatPlayer(std::move(player));
}

} // namespace vesk
