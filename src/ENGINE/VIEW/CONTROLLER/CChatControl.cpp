#include "ENGINE/VIEW/CONTROLLER/CChatControl.h"

#include "ENGINE/VIEW/CONTROLLER/CClientState.h"

namespace vesk {

CChatControl::CChatControl(CClientState& client)
    : _client(client)
{
    connect(client.overlays.chat, &CComponent::changed, this, &CChatControl::onGameChatChangeEvent);
    connect(&client.polls.chat, &CPoll::due, this, [this] { _client.requests.chatMessages(); });
    connect(&client.auth, &CAuth::changed, this, [this] {
        if (_client.auth.eventID() == CGameEngineEvent::EVENT_LOGOUT) {
            close();
            _client.overlays.setMenuItemEnabled(CGameDef::ID_MENUITEM_CHAT, false);
        }
    });
}

void CChatControl::open()
{
    if (_client.overlays.chat->visible())
        return;
    _client.overlays.chat->show();
    _client.polls.chat.restart();
}

void CChatControl::onChatMessages(const QString& result)
{
    _client.polls.chat.busy = false;
    // A reply that comes after the box has closed may be from a server that the user has left.
    if (_client.polls.chat.running())
        _client.overlays.chat->setMessagesA(result);
}

void CChatControl::onGameChatChangeEvent()
{
    CGameChatBox& chat = *_client.overlays.chat;
    if (chat.eventID() == CGameEngineEvent::EVENT_CHAT_CLOSE)
        return close();
    _client.requests.chatMessage(chat.message());
    chat.cleanup();
}

void CChatControl::close()
{
    _client.polls.chat.stop();
    _client.overlays.chat->hide();
}

} // namespace vesk
