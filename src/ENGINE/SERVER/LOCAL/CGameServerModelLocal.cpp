#include "ENGINE/SERVER/LOCAL/CGameServerModelLocal.h"

#include "ENGINE/MODEL/Lists.h"
#include "ENGINE/PROTOCOL/CGameEngineEvent.h"
#include "ENGINE/SERVER/LOCAL/CLocalAccounts.h"
#include "LIB/CStringUtils.h"
#include "PLATFORM/DATABASE/CDatabase.h"
#include "PLATFORM/Log.h"

#include <QCoreApplication>

#include <cstdlib>
#include <system_error>

namespace vesk {

namespace {

bool tryToOpen(CLocalStore& store, const QString& folder)
{
    try {
        store.open(folder);
    } catch (const CDatabaseError& error) {
        debugLog(error.what());
    } catch (const std::system_error& error) {
        debugLog(QString("SECURITY ERROR: ") + error.what());
    } catch (const std::exception& error) {
        debugLog(QString("UNKNOWN ERROR: ") + error.what());
    }
    return store.isOpen();
}

/// Queued, since this may be another thread than the application's, or come before its event loop runs.
void endApplication()
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(EXIT_FAILURE); }, Qt::QueuedConnection);
}

} // namespace

CGameServerModelLocal::CGameServerModelLocal(CGameEngine& engine, CLocalStore& store, Client client)
    : CGameServerModel(engine)
    , _store(store)
    , _client(client)
{}

void CGameServerModelLocal::init(const CRequest& request)
{
    CJsonValue avatars;
    if (_client == CLIENT_OWN && !_store.isOpen()) {
        if (!tryToOpen(_store, request.pathLocalStorage)) {
            endApplication();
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
    const int userID = CLocalAccounts(_store).getUserID(request.hid);
    if (userID == 0)
        response(CClientMessage::MSG_AUTH_RESPONSE, nullptr, request.frameID, "",
                 CGameEngineEvent::EVENT_AUTH_ERROR_SIGNUP);
    else
        answer(request, failure, [&] { return request.actingID.value_or(userID) == userID ? work() : std::nullopt; });
}

void CGameServerModelLocal::acknowledge(const CRequest& request, const char* key, const std::function<bool()>& work)
{
    serve(request, {key, false}, [&] { return work() ? std::optional(true) : std::nullopt; });
}

void CGameServerModelLocal::play(const CRequest& request, const char* key, const CPlayGuard& guard,
                                 const CLocalPlay::Step& step)
{
    acknowledge(request, key, [&] { return CLocalPlay(_store).move(request, guard, step); });
}

} // namespace vesk
