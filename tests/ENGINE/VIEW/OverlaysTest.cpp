/*
 * Tests the two elements that lie over a screen, the chat box and the error box, on a bare stage
 * without an application. The chat tests feed it serialised lines through receive() and then look
 * at the texts shown, the pointer hits and the reported messages. The error box test shows one
 * message after another and checks picture, position and the event it answers with.
 */
#include "ENGINE/MODEL/Lists.h"
#include "ENGINE/PROTOCOL/CGameEngineEvent.h"
#include "ENGINE/VIEW/CGameChatBox.h"
#include "ENGINE/VIEW/CGameChatBoxItem.h"
#include "ENGINE/VIEW/CMessageErrorBox.h"
#include "LIB/CStringUtils.h"
#include "LIB/LANG.h"
#include "LIB/WIDGETS/CSimpleButton.h"
#include "PLATFORM/SCENE/CShapeNode.h"
#include "support/scene/CReports.h"
#include "support/scene/CStageTest.h"

namespace vesk {
namespace {

using enum CGameEngineEvent::ID;
using testing::ElementsAre;

class ChatBox : public CStageTest {
protected:
    ChatBox() { chat->show(); }

    // The ID doubles as the message text, so "Anna: 12" tells which line is shown.
    CChatMessageEntity line(int id, int secondsFromNow = 0) const
    {
        return {id, 1, "Anna", "", QString::number(id), clock.now().addSecs(secondsFromNow)};
    }

    void receive(const std::vector<CChatMessageEntity>& lines)
    {
        chat->setMessagesA(CStringUtils::join(lines, LIST_SEPARATOR, &CChatMessageEntity::serialize));
    }

    CGameChatBox* chat = root.add<CGameChatBox>();
};

TEST_F(ChatBox, KeepsTheFiveNewestLinesSinceItMetTheServer)
{
    receive({line(12), line(11), line(10, -1)});
    chat->setMessagesA("damaged");
    chat->setMessagesA({});
    EXPECT_THAT(shownTexts(*chat), ElementsAre("Anna: 12", "Anna: 11"));

    receive({line(16), line(15), line(14), line(13), line(12), line(11)});
    EXPECT_THAT(shownTexts(*chat), ElementsAre("Anna: 16", "Anna: 15", "Anna: 14", "Anna: 13", "Anna: 12"));
    // Items run from newest to oldest, so the last one is at the top of the band and the most
    // faded.
    const CNode* oldest = findAll<CGameChatBoxItem>(*chat).last();
    EXPECT_EQ(oldest->scenePos(), QPointF(10, 330));
    EXPECT_DOUBLE_EQ(oldest->opacity(), 0.4);
}

TEST_F(ChatBox, OnlyItsEditAndButtonsTakeThePointerFromTheScreenBelow)
{
    const CNode* below = root.add<CShapeNode>(AREA, Qt::white);
    // The white shape was added after the chat and would cover it, so the chat is brought to the
    // front again.
    chat->raise();
    receive({line(5), line(4), line(3), line(2), line(1)});
    // The oldest line, the newest, the band beside a line and beside the edit, and beyond the band.
    for (const QPointF point : {QPointF(20, 335), QPointF(20, 400), QPointF(590, 325), QPointF(5, 440), {300, 300}})
        EXPECT_EQ(root.nodeAt(point), below) << point.x() << ", " << point.y();
    for (const QPointF point : {QPointF(20, 430), QPointF(545, 420), QPointF(580, 432)})
        EXPECT_TRUE(chat->isAncestorOf(root.nodeAt(point))) << point.x() << ", " << point.y();
}

TEST_F(ChatBox, ShowsMarkupAsItWasTypedAndNamesInTheUsersLanguage)
{
    // The name lists languages with their names, and the English entry "<i>%2" is picked. Neither
    // its tag nor its "%2" may be interpreted, and the tags, ampersand and quotes of the message
    // stay as typed.
    receive({{1, 1, "ru|Иван||en|<i>%2", "", "<b>1 & \"2\"</b>"}});
    EXPECT_THAT(shownTexts(*chat), ElementsAre("<i>%2: <b>1 & \"2\"</b>"));
}

TEST_F(ChatBox, EnterAndSendReportALineThatIsNotBlankAndTypingGoesOnAfterEither)
{
    QStringList sent;
    // Emptying the edit is left to the receiver, here by cleanup(); without it the next line would
    // be appended to the one just sent.
    QObject::connect(chat, &CComponent::changed, [&] {
        EXPECT_EQ(chat->eventID(), EVENT_CHAT_MESSAGE);
        sent.append(chat->message());
        chat->cleanup();
    });
    user.type(" one ");
    user.key(Qt::Key_Return);
    user.type("two");
    user.click({545, 420});
    // Typed with no click into the edit, which shows that the Send button gave the focus back.
    user.type("three");
    user.key(Qt::Key_Return);
    user.click({545, 420});
    user.key(Qt::Key_Return);
    // Blanks alone are not reported and so not cleaned up either. They stay in the edit, which is
    // why the last line arrives as "  four".
    user.type("  ");
    user.click({545, 420});
    user.key(Qt::Key_Return);
    user.type("four");
    user.key(Qt::Key_Return);
    EXPECT_THAT(sent, ElementsAre(" one ", "two", "three", "  four"));
}

using ErrorBox = CStageTest;

TEST_F(ErrorBox, ShowsThePresetOfAnIdOverEverythingAndAnswersWithIt)
{
    struct Case {
        const char* language;
        int eventID;
        int answer;
        const char* picture;
        qreal top;
    };
    // EVENT_ERROR_NETWORK_ID has no preset of its own: it shows the general server error and
    // answers with EVENT_AUTH_ERROR_CUSTOM. The Russian data error sits 8 higher than the English
    // one.
    const Case cases[] = {
        {"en", EVENT_SERVER_UNAVAILABLE, EVENT_SERVER_UNAVAILABLE, "RImageMessageServerUnavailable_EN", 0},
        {"en", EVENT_ERROR_NETWORK_ID, EVENT_AUTH_ERROR_CUSTOM, "RImageMessageServerError_EN", 0},
        {"en", EVENT_AUTH_ERROR_DATA, EVENT_AUTH_ERROR_DATA, "RImageMessageServerErrorData_EN", 0},
        {"ru", EVENT_AUTH_ERROR_DATA, EVENT_AUTH_ERROR_DATA, "RImageMessageServerErrorData_RU", -8},
    };
    for (const Case& each : cases) {
        LANG::load(each.language);
        auto* box = root.add<CMessageErrorBox>();
        // Added after the box, this shape covers it. The hit at {1, 1} succeeds because showing a
        // message brings the box to the front.
        root.add<CShapeNode>(AREA, Qt::white);
        CReports reports(box);
        // Runs through the whole range of IDs first, so that leftovers of an earlier message would
        // show up in the checks. None of these calls may report an event, since one answer is
        // expected at the end.
        for (int eventID = EVENT_NONE; eventID <= EVENT_SETTINGS_TOO_LONG; ++eventID)
            box->setMessage(eventID);
        box->showMessage(each.eventID);

        const CPictureNode* message = findAll<CPictureNode>(*box).at(1);
        EXPECT_EQ(message->picture().name(), each.picture);
        EXPECT_EQ(message->y(), each.top);
        EXPECT_TRUE(box->isAncestorOf(root.nodeAt({1, 1})));
        user.click(find<CSimpleButton>(*box));
        EXPECT_THAT(reports.take(), ElementsAre(each.answer));
    }
}

} // namespace
} // namespace vesk
