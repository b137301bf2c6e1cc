#pragma once

#include "ENGINE/CLIENT/KEYBOARD/CMirroredEdit.h"
#include "ENGINE/MODEL/CChatMessageEntity.h"

#include <deque>

namespace vesk {

/// The latest lines of the chat and an edit for a new one, drawn upwards from the bottom-left corner of the drawing
/// area. Reports EVENT_CHAT_MESSAGE and EVENT_CHAT_CLOSE; it sends and polls nothing itself. Only its edit and buttons
/// take the pointer.
class CGameChatBox : public CComponent {
    Q_OBJECT

public:
    static constexpr std::size_t DEPTH = 5;

    CGameChatBox();

    void setVisible(bool visible) override;

    /// Exactly as typed.
    QString message() const { return _edit->text(); }

    /// Empties the edit for the next line.
    void cleanup();

    /// The time at which the client met its server, on the server's clock. No line from before it is shown.
    void setTimeRunApp(const QDateTime& time) { _timeRunApp = time; }

    /// Takes in the new lines of a chat reply.
    void setMessagesA(const QString& list);

    /// Forgets all that came from one server, whose ids and times mean nothing to the next.
    void reset();

private:
    /// A line of nothing but blanks is not sent, and typing goes on.
    void send();
    void addMessage(const CChatMessageEntity& message);
    void redraw();

    CShapeNode* _band = add<CShapeNode>();
    CNode* _messageBoxes = add();
    CMirroredEdit* _edit = add<CMirroredEdit>(*this, 505, 24);
    std::deque<CChatMessageEntity> _messages; ///< newest first
    QString _messagesHash;                    ///< the last reply
    QDateTime _timeRunApp = CClock::instance().now();
};

} // namespace vesk
