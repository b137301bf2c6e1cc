/*
 * Shows the last few chat lines above an edit and passes on what the user wants to send or close.
 * A reply enters through setMessagesA(), which sorts and filters it, stores new lines through
 * addMessage() and has redraw() build the line nodes again from _messages. Both the edit and the
 * send button go through send(), so blank text is stopped in one place.
 */
#include "ENGINE/VIEW/CGameChatBox.h"

#include "ENGINE/MODEL/Lists.h"
#include "ENGINE/PROTOCOL/CGameEngineEvent.h"
#include "ENGINE/VIEW/CGameChatBoxItem.h"
#include "LIB/CStringUtils.h"
#include "LIB/DateText.h"
#include "LIB/WIDGETS/CSimpleButton.h"

#include <algorithm>

namespace vesk {

namespace {

constexpr qreal MARGIN = 10;
constexpr qreal EDIT_TOP = -30;
constexpr qreal NEWEST_LINE_TOP = -56;
constexpr qreal LINE_HEIGHT = 16;
constexpr qreal LINE_FADE = 0.15;

} // namespace

CGameChatBox::CGameChatBox()
{
    setPos(AREA.bottomLeft());
    // The band and the lines only show; the screen below goes on taking the pointer through them.
    _band->setPointerEnabled(false);
    _messageBoxes->setPointerEnabled(false);
    _edit->setPos(MARGIN, EDIT_TOP);
    connect(_edit, &CMirroredEdit::submitted, this, &CGameChatBox::send);
    // Added by hand rather than with addButton(), so that a press runs the blank check in send()
    // before anything is reported.
    auto* send = add<CSimpleButton>("RImageButtonSendMessage", CGameEngineEvent::EVENT_CHAT_MESSAGE);
    send->setPos(545, -30);
    connect(send, &CSimpleButton::pressed, this, &CGameChatBox::send);
    addButton("RImageButtonClose", CGameEngineEvent::EVENT_CHAT_CLOSE, {580, -18});
    redraw();
    CNode::setVisible(false);
}

void CGameChatBox::setVisible(bool visible)
{
    CComponent::setVisible(visible);
    if (visible)
        _edit->setFocus();
}

void CGameChatBox::send()
{
    if (CChatMessageEntity::isBlank(message()))
        _edit->setFocus();
    else
        report(CGameEngineEvent::EVENT_CHAT_MESSAGE);
}

void CGameChatBox::cleanup()
{
    _edit->setText({});
    _edit->setFocus();
}

void CGameChatBox::setMessagesA(const QString& list)
{
    // exchange() hands back the previous reply while storing this one, so a poll that brings the
    // same text again ends here without a redraw.
    if (std::exchange(_messagesHash, list) == list)
        return;

    std::vector<CChatMessageEntity> messages;
    for (const QString& text : CStringUtils::split(list, LIST_SEPARATOR))
        messages.emplace_back().restore(text);
    // Oldest first, because each accepted line goes to the front and the next is compared with it.
    // With 5 at the front, a reply of 7, 5, 6 adds 6 and then 7; unsorted, 7 would shut out 6.
    std::ranges::sort(messages, {}, &CChatMessageEntity::id);

    for (const CChatMessageEntity& message : messages) {
        const int idLastMessage = _messages.empty() ? 0 : _messages.front().id;
        const QDateTime timeLastMessage = _messages.empty() ? _timeRunApp : _messages.front().time;
        if (message.id > idLastMessage && !isEarlier(message.time, timeLastMessage))
            addMessage(message);
    }
    redraw();
}

void CGameChatBox::reset()
{
    _messages.clear();
    // Otherwise a first reply from the next server that matched the last one would be skipped.
    _messagesHash.clear();
    _timeRunApp = CClock::instance().now();
    redraw();
}

void CGameChatBox::addMessage(const CChatMessageEntity& message)
{
    _messages.push_front(message);
    if (_messages.size() > DEPTH)
        _messages.pop_back();
}

void CGameChatBox::redraw()
{
    _messageBoxes->removeChildren();
    qreal top = EDIT_TOP;
    // Ages 0 to 4 give tops from -56 to -120 and opacities from 1 down to 0.4. The age grows only
    // in the opacity call, after the position has used it.
    for (int age = 0; const CChatMessageEntity& message : _messages) {
        top = NEWEST_LINE_TOP - LINE_HEIGHT * age;
        auto* line = _messageBoxes->add<CGameChatBoxItem>(message);
        line->setPos(MARGIN, top);
        line->setOpacity(1 - LINE_FADE * age++);
    }
    _band->clear();
    // The band reaches MARGIN above the oldest line, to -130 for five lines; with none, top is
    // still EDIT_TOP and it starts at -40.
    _band->drawRect({QPointF(0, top - MARGIN), QPointF(WIDTH, 0)}, rgb(0x000000, 0.5));
}

} // namespace vesk
