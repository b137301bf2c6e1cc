/*
 * Opens the local store for the application's own client and holds the common frame in which the
 * operations run. An operation hands its work over as a function; answer() runs it, turns an empty
 * result or an exception into a refusal, and posts one reply. Sign-in operations come to answer()
 * through signIn(), which needs an open store, the others through serve(), which needs a known
 * key. acknowledge() and play() are narrower forms of serve().
 */
#include "ENGINE/SERVER/LOCAL/CGameServerModelLocal.h"

#include "ENGINE/MODEL/Lists.h"
#include "ENGINE/PROTOCOL/CGameEngineEvent.h"
#include "ENGINE/SERVER/LOCAL/CLocalAccounts.h"
#include "LIB/CStringUtils.h"
#include "PLATFORM/DATABASE/CDatabase.h"
#include "PLATFORM/Log.h"
#include "PLATFORM/StartFailure.h"

#include <QDir>

#include <sqlite3.h>

#include <system_error>

namespace vesk {

namespace {

/// What SQLite's refusal to open a database means to the player.
CStartFailure::Cause causeOf(const CDatabaseError& error)
{
    switch (error.getErrorCode()) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return CStartFailure::LOCKED;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return CStartFailure::NOT_A_DATABASE;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
        return CStartFailure::NOT_WRITABLE;
    case SQLITE_FULL:
        return CStartFailure::NO_ROOM;
    default:
        return CStartFailure::OTHER;
    }
}

/// Nothing when the store is open; else why not, which is logged.
std::optional<CStartFailure> tryToOpen(CLocalStore& store, const QString& folder)
{
    const QString path = QDir(folder).absoluteFilePath(CLocalStore::FILE_NAME);
    std::optional<CStartFailure> failure;
    // std::system_error derives from std::exception, so the general handler has to stay last or it
    // would take the more telling cases first.
    try {
        store.open(folder);
    } catch (const CStartError& error) {
        debugLog(error.what());
        failure = error.failure();
    } catch (const CDatabaseError& error) {
        debugLog(error.what());
        failure = {causeOf(error), path, error.what()};
    } catch (const std::system_error& error) {
        debugLog(QString("SECURITY ERROR: ") + error.what());
        failure = {CStartFailure::NOT_WRITABLE, path, error.what()};
    } catch (const std::exception& error) {
        debugLog(QString("UNKNOWN ERROR: ") + error.what());
        failure = {CStartFailure::OTHER, path, error.what()};
    }
    // When only the NPCs' list could not be read, the store is open, and the game goes on without their portraits.
    return store.isOpen() ? std::nullopt : failure;
}

} // namespace

CGameServerModelLocal::CGameServerModelLocal(CGameEngine& engine, CLocalStore& store, Client client)
    : CGameServerModel(engine)
    , _store(store)
    , _client(client)
{}

void CGameServerModelLocal::init(const CRequest& request)
{
    // The avatars stay at their default value for a remote client, for a store that is already
    // open and for an incomplete or empty list; the ping is answered all the same.
    CJsonValue avatars;
    if (_client == CLIENT_OWN && !_store.isOpen()) {
        if (const auto failure = tryToOpen(_store, request.pathLocalStorage)) {
            failStart(*failure);
            return;
        }
        // The client would take a part of the list for the whole of it.
        if (_store.hasReadAllNPCs() && !_store.npc().empty())
            avatars = CStringUtils::join(_store.npc(), LIST_SEPARATOR, &CGameUserEntity::imageSrc);
    }
    response(request.replyID, avatars, request.frameID);
}

void CGameServerModelLocal::answer(const CRequest& request, const Failure& failure, const Work& work)
{
    // An empty result means refusal. The reason starts as the operation's own key; a CRefusal or a
    // database error replaces it with its own text, while another exception is logged and leaves
    // the key in place. A malformed request never reaches the work.
    std::optional<CJsonValue> result;
    QString reason = failure.key;
    try {
        if (!request.malformed)
            result = work();
    } catch (const CRefusal& refusal) {
        reason = refusal.what();
    } catch (const CDatabaseError& error) {
        reason = error.what();
        debugLog(reason);
    } catch (const std::exception& error) {
        debugLog(error.what());
    }

    if (result)
        response(request.replyID, result, request.frameID);
    else
        response(request.replyID, failure.result, request.frameID, reason, failure.errorID);
}

void CGameServerModelLocal::signIn(const CRequest& request, const Failure& failure, const Work& work)
{
    if (_store.isOpen())
        answer(request, failure, work);
    else
        response(request.replyID, nullptr, request.frameID, "LANG_SERVER_ERROR",
                 CGameEngineEvent::EVENT_AUTH_ERROR_DATA);
}

void CGameServerModelLocal::serve(const CRequest& request, const Failure& failure, const Work& work)
{
    // An unknown key is answered with MSG_AUTH_RESPONSE instead of the request's own reply ID.
    // With a key of user 7, a request that names no acting user or names 7 runs the work; one that
    // names 9 is refused with the operation's key.
    const int userID = CLocalAccounts(_store).getUserID(request.hid);
    if (userID == 0)
        response(CClientMessage::MSG_AUTH_RESPONSE, nullptr, request.frameID, "",
                 CGameEngineEvent::EVENT_AUTH_ERROR_SIGNUP);
    else
        answer(request, failure, [&] { return request.actingID.value_or(userID) == userID ? work() : std::nullopt; });
}

void CGameServerModelLocal::acknowledge(const CRequest& request, const char* key, const std::function<bool()>& work)
{
    // False is turned into an empty result, so that answer() takes its refusal branch and sends
    // false together with the key, not a bare false without a reason.
    serve(request, {key, false}, [&] { return work() ? std::optional(true) : std::nullopt; });
}

void CGameServerModelLocal::play(const CRequest& request, const char* key, const CPlayGuard& guard,
                                 const CLocalPlay::Step& step)
{
    acknowledge(request, key, [&] { return CLocalPlay(_store).move(request, guard, step); });
}

} // namespace vesk
