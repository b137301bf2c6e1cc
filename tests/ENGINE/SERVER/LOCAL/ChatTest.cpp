/*
 * Checks what the chat stores and in which order it lists it. Ann says the lines and Bob reads
 * them back, so each check covers the way from one user to another. Game id 0 stands for the
 * common chat, and another id for the chat of that game.
 */
#include "ENGINE/MODEL/CChatMessageEntity.h"
#include "ENGINE/MODEL/Lists.h"
#include "ENGINE/SERVER/LOCAL/LocalServerTest.h"
#include "LIB/CStringUtils.h"

namespace vesk {

class Chat : public LocalServerTest {
protected:
    void say(const QString& text, int gameID = 0) const
    {
        EXPECT_TRUE(ann.ask(Ask::MSG_CHAT_MESSAGE, {{"gameID", gameID}, {"msg", text}}).ok());
    }

    std::vector<CChatMessageEntity> lines(int gameID = 0) const
    {
        std::vector<CChatMessageEntity> lines;
        for (const QString& text : bob.ask(Ask::MSG_CHAT_MESSAGES, {{"gameID", gameID}}).list(LIST_SEPARATOR))
            lines.emplace_back().restore(text);
        return lines;
    }

    QString said(int gameID = 0) const { return CStringUtils::join(lines(gameID), u" ", &CChatMessageEntity::message); }
};

TEST_F(Chat, ListsTheLatestTenLinesOfOneChatNewestFirst)
{
    // A chat without lines is answered with an error text, not with an empty list.
    EXPECT_EQ(outcome(bob.ask(Ask::MSG_CHAT_MESSAGES, {{"gameID", 0}})), "LANG_ERROR_CHAT_MESSAGES");
    const int gameID = bob.create().gameID();
    for (int i = 0; i < 10; ++i) {
        say(QString::number(i));
        // Steps of 400 ms put two or three lines into the same second, and their order must still
        // hold.
        clock.advance(400ms);
    }
    say("here", gameID);
    // No game has this id, so the line lands in the common chat. That makes eleven lines there,
    // and the oldest, "0", drops off the list of ten.
    say("astray", gameID + 1);
    EXPECT_EQ(said(), "astray 9 8 7 6 5 4 3 2 1");
    EXPECT_EQ(said(gameID), "here");
}

TEST_F(Chat, ALineOutlivesItsAuthor)
{
    say("a|+|b");
    EXPECT_EQ(lines().at(0).uid, ann.id());
    EXPECT_EQ(lines().at(0).name, "ann");
    EXPECT_EQ(lines().at(0).time, clock.now());

    ann.ask(Ask::MSG_DELETE_PROFILE);
    EXPECT_EQ(said(), "a|+|b");
    // The line stays when its author's account goes, but it then names nobody.
    EXPECT_EQ(lines().at(0).uid, 0);
    EXPECT_EQ(lines().at(0).name, "");
}

TEST_F(Chat, CutsALongLineButNoCharacterInHalf)
{
    const auto letters = [](int count) { return QString(count, u'ж'); };
    // The limit is 500 UTF-16 units, and the playing card takes two. After 498 letters it just
    // fits and only the "!" goes; after 499 half of it would fit, so it is dropped whole.
    const std::pair<QString, QString> cases[] = {
        {letters(501), letters(500)},
        {letters(498) + "🂡!", letters(498) + "🂡"},
        {letters(499) + "🂡", letters(499)},
    };
    for (const auto& [sent, stored] : cases) {
        say(sent);
        // The clock stands still in this loop, so the newest line must come first even among equal
        // times.
        EXPECT_EQ(lines().at(0).message, stored);
    }
}

TEST_F(Chat, RefusesABlankLineAsTheChatBoxWouldNotSendIt)
{
    say("kept");
    // The last text is blank only once it is cut to 500 characters, so the test for blankness has
    // to follow the cut.
    const QString blanks[] = {"", " ", "\t\r\n", "\u00a0\u3000", QString(500, ' ') + "cut off"};
    for (const QString& text : blanks)
        EXPECT_EQ(outcome(ann.ask(Ask::MSG_CHAT_MESSAGE, {{"gameID", 0}, {"msg", text}})), "LANG_ERROR_MESSAGE_ADD");
    EXPECT_EQ(said(), "kept");
    EXPECT_EQ(rows("messages").size(), 1U);
}

} // namespace vesk
