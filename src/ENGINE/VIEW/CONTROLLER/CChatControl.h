#pragma once

#include <QObject>

namespace vesk {

struct CClientState;

/// Joins the chat box to the server, for as long as it is open and its user signed in.
class CChatControl : public QObject {
public:
    explicit CChatControl(CClientState& client);

    void open();
    void onChatMessages(const QString& result);

private:
    void onGameChatChangeEvent();
    void close();

    CClientState& _client;
};

} // namespace vesk
