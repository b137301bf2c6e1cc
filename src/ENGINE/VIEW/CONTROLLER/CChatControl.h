#pragma once

#include <QObject>

namespace vesk {

class CAuth;
class CClientRequests;
class CPoll;
struct CClientOverlays;

/// Joins the chat box to the server, for as long as it is open and its user signed in.
class CChatControl : public QObject {
public:
    /// `poll` asks for the chat's lines.
    CChatControl(const CClientOverlays& overlays, CPoll& poll, const CClientRequests& requests, const CAuth& auth);

    void open();
    void onChatMessages(const QString& result);

private:
    void onGameChatChangeEvent();
    void close();

    const CClientOverlays& _overlays;
    CPoll& _poll;
    const CClientRequests& _requests;
};

} // namespace vesk
