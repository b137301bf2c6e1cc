/*
 * Builds a database of sample games once, then plays the requests found in given bytes against a
 * fresh copy of it, without a socket. The constructor plays the games through a test server and
 * gives the users fixed keys; serve() decodes the bytes, hands each request to a connection and
 * reads the reply back from its encoded form. A broken rule surfaces as std::logic_error.
 */
#include "fuzz/CFuzzedHost.h"

#include "ENGINE/SERVER/TRANSPORT/CAmf3Reader.h"
#include "ENGINE/SERVER/TRANSPORT/Limits.h"
#include "support/CLogCapture.h"
#include "support/CManualClock.h"
#include "support/CSeededRandom.h"
#include "support/Testing.h"
#include "support/server/CTestDatabase.h"
#include "support/server/CTestPlayer.h"
#include "support/server/CTestServer.h"

namespace vesk {

namespace {

void demand(bool condition, const char* failure)
{
    if (!condition)
        throw std::logic_error(failure);
}

/// The host's end of a connection, without the socket.
class CConnection : public CGameServerEngineCustom {
public:
    explicit CConnection(CLocalStore& store) { _server = std::make_unique<CGameServerModelLocal>(*this, store); }

    void postMessage(const CMessage& message) override { _written += toAmf3Reply(message); }

    // Decodes what was written since the last call and empties the buffer. A reply that cannot be
    // read back is missing from the result, so serve() notices it.
    std::vector<CMessage> takeReplies() { return readUntilBroken(std::exchange(_written, {})); }

private:
    QByteArray _written;
};

} // namespace

CFuzzedHost::CFuzzedHost()
{
    // Must come first: it creates the database and the users whose keys are replaced below.
    prepareGames();
    // Keys that never change keep the stored inputs signed in.
    const CTestDatabase database(_prepared.path());
    // The keys are 64 equal digits: all 1 for ann, all 2 for bob, and so on up to 5 for eve.
    for (char digit = '1'; User & user : _users) {
        user.hid = QString(64, digit++);
        database.db().execute("UPDATE users SET hid = :hid WHERE id = :id", {{":hid", user.hid}, {":id", user.id}});
    }
}

void CFuzzedHost::prepareGames()
{
    CManualClock clock;
    // A fixed seed deals the same cards in every run, so kept inputs meet the same games.
    const CSeededRandom random;
    CServerLine line;
    CTestServer server(line.receiver());
    line.connect(server);
    line.ping(_prepared.path());
    const CTestPlayer ann(line, "ann");
    const CTestPlayer bob(line, "bob");
    const CTestPlayer cat(line, "cat");
    const CTestPlayer dan(line, "dan");
    const CTestPlayer eve(line, "eve");

    // Each game is driven to a different stage: this one just until play begins, the next until
    // its pack is empty. Dan leaves a game for two, and nobody joins Eve's.
    const int begun = ann.startGame(CGameModel::GAME_SHIFTUP, 1, {&bob});
    while (ann.snapshot(begun).gameStatus() != CGameModel::STATUS_PLAYING)
        playGame(begun, {&ann, &bob}, clock, 1);
    const int ending = cat.startGame(CGameModel::GAME_THROWUP, 1);
    while (cat.snapshot(ending).packCards().size() > 0)
        playGame(ending, {&cat}, clock, 1);
    const int saved = dan.startGame(CGameModel::GAME_THROWUP, 2);
    dan.leave(saved);
    const int inviting = eve.create().gameID();

    // The keys stay empty here; the constructor fills them in once the server is gone.
    _users = {{ann.id(), {}, begun},
              {bob.id(), {}, begun},
              {cat.id(), {}, ending},
              {dan.id(), {}, saved},
              {eve.id(), {}, inviting}};
}

void CFuzzedHost::serve(QByteArrayView bytes) const
{
    const std::vector<CMessage> requests = readUntilBroken(bytes);
    // Bytes that arrive singly must give the same requests as bytes in large pieces.
    demand(readUntilBroken(bytes, 1) == requests, "the requests depend on how the bytes are cut");
    if (requests.empty())
        return;

    const CLogCapture log;
    const CSeededRandom random;
    CManualClock clock;
    clock.advance(10min); // past the time that it took to prepare the games
    const QTemporaryDir folder;
    // Requests may change the database, so each call works on a copy that goes away with its
    // folder. The store is declared after the folder and so is destroyed before it.
    QFile::copy(_prepared.filePath(CLocalStore::FILE_NAME), folder.filePath(CLocalStore::FILE_NAME));
    CLocalStore store;
    store.open(folder.path());

    CConnection connection(store);
    for (const CMessage& request : requests) {
        clock.advance(2s);
        connection.parseMessage(request);
        const std::vector<CMessage> replies = connection.takeReplies();
        // Checked after each request, so a late, doubled or missing reply is pinned to the request
        // that caused it.
        demand(replies.size() == 1 && replies[0].frameID == request.frameID, "a request did not get its one reply");
    }
}

std::vector<CMessage> readUntilBroken(QByteArrayView bytes, qsizetype chunk)
{
    // The chunk must be positive, or the loop would not advance. It shrinks for the last piece:
    // 10000 bytes come as 4096, 4096 and 1808. One piece may complete several messages, hence the
    // inner loop; an unfinished message at the end is dropped without an error.
    CAmf3Reader reader(MAX_REQUEST_SIZE);
    std::vector<CMessage> messages;
    try {
        for (; !bytes.isEmpty(); bytes = bytes.sliced(chunk)) {
            chunk = std::min(chunk, bytes.size());
            reader.append(bytes.first(chunk));
            while (const auto message = reader.next())
                messages.push_back(*message);
        }
    } catch (const CAmf3Error&) {
        return messages; // the host would hang up here
    }
    return messages;
}

} // namespace vesk
