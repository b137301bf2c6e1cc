/*
 * Ties the chat box to its poll and to the requests that fetch and send lines. Opening the box
 * restarts the poll, each due signal asks for lines, and replies come back through
 * onChatMessages(). Closing the box or logging out stops the poll.
 */
#include "ENGINE/VIEW/CONTROLLER/CChatControl.h"

#include "ENGINE/CLIENT/CAuth.h"
#include "ENGINE/PROTOCOL/CGameEngineEvent.h"
#include "ENGINE/VIEW/CONTROLLER/CClientOverlays.h"
#include "ENGINE/VIEW/CONTROLLER/CClientPolls.h"
#include "ENGINE/VIEW/CONTROLLER/CClientRequests.h"

namespace vesk {

CChatControl::CChatControl(const CClientOverlays& overlays, CPoll& poll, const CClientRequests& requests,
                           const CAuth& auth)
    : _overlays(overlays)
    , _poll(poll)
    , _requests(requests)
{
    connect(overlays.chat, &CComponent::changed, this, &CChatControl::onGameChatChangeEvent);
    connect(&poll, &CPoll::due, this, [this] { _requests.chatMessages(); });
    connect(&auth, &CAuth::changed, this, [this, &auth] {
        if (auth.eventID() == CGameEngineEvent::EVENT_LOGOUT) {
            close();
            _overlays.setMenuItemEnabled(CGameDef::ID_MENUITEM_CHAT, false);
        }
    });
}

void CChatControl::open()
{
    // A second call must not restart a poll that is already under way.
    if (_overlays.chat->visible())
        return;
    _overlays.chat->show();
    _poll.restart();
}

void CChatControl::onChatMessages(const QString& result)
{
    // Cleared even when the reply is then dropped, since the request it marks has ended.
    _poll.busy = false;
    // A reply that comes after the box has closed may be from a server that the user has left.
    if (_poll.running())
        _overlays.chat->setMessagesA(result);
}

void CChatControl::onGameChatChangeEvent()
{
    CGameChatBox& chat = *_overlays.chat;
    if (chat.eventID() == CGameEngineEvent::EVENT_CHAT_CLOSE)
        return close();
    // Every event but the close counts as a line to send. The text is read before cleanup()
    // empties the edit.
    _requests.chatMessage(chat.message());
    chat.cleanup();
}

void CChatControl::close()
{
    _poll.stop();
    _overlays.chat->hide();
}

} // namespace vesk
