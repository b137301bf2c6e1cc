/*
 * Feeds one game screen with snapshots, pointer input and time, and reads back the cards, texts
 * and pictures on show, the sounds played and the events reported. poll() hands a model over, and
 * what follows depends on how it differs from the one before: cards fly, the table fades, dialogs
 * open. Since time passes by the manual clock, tests can count frames exactly, and must advance it
 * before expecting a movement to end. Reading the reports with take() also empties them.
 */
#include "ENGINE/PROTOCOL/CGameEngineEvent.h"
#include "ENGINE/VIEW/TABLE/CGameAvatarView.h"
#include "ENGINE/VIEW/TABLE/CGameDialogGameBreak.h"
#include "ENGINE/VIEW/TABLE/CGameDialogGameOver.h"
#include "ENGINE/VIEW/TABLE/CGameScreenGame.h"
#include "ENGINE/VIEW/TABLE/CTableTest.h"
#include "LIB/WIDGETS/CSimpleButton.h"

namespace vesk {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int USER = 1;
constexpr QPointF TABLE(300, 200);

/// The game screen alone, with the test in the place of its controller.
class GameScreen : public CTableTest {
protected:
    using enum CGameEngineEvent::ID;
    using enum CGameModel::Status;

    GameScreen() { screen->show(); }

    /// Like the controller, it gives the screen the same model every time.
    void poll(const CGameModel& snapshot)
    {
        // Overwrites one model in place, so the screen cannot tell a new snapshot by comparing
        // addresses or by looking back into the object it was given last.
        live.restoreFromJSON(snapshot.serializeToJSON(), USER);
        screen->setGame(live, USER);
    }
    void poll(const CGameSketch& sketch) { poll(sketch.model()); }

    CGamePlayerView& hand(int seat = 0) const { return *findAll<CGamePlayerView>(*screen).at(seat); }
    void pressButton(const QString& name) { user.click(find<CSimpleButton>(*screen, name)); }
    bool showsDialog() const { return !findShown<CGameDialog>(*screen).isEmpty(); }

    /// Null while no card is in the air.
    const CCardNode* flying() const
    {
        const QList<CCardNode*> cards = findShown<CCardNode>(*screen);
        // A flying card is a direct child of the screen and is drawn last; cards in a hand, on the
        // table or in the stock have another parent.
        return !cards.isEmpty() && cards.last()->parentNode() == screen ? cards.last() : nullptr;
    }

    /// The number of frames up to the landing, and where the card was in the last of them.
    std::pair<int, CCardPlace> land()
    {
        // Kept from before the flight, since flying() gives null after the landing; the node has
        // to outlive that for its place to be read. The limit of 100 frames ends the loop if a
        // card never lands.
        const CCardNode* card = flying();
        int frames = 0;
        for (; flying() && frames < 100; ++frames)
            clock.advanceFrames(1);
        return {frames, card ? card->place() : CCardPlace()};
    }

    static CGameModel ended(const CGameSketch& sketch, const std::vector<int>& seats, CGamePlayer::Status status)
    {
        CGameModel game = sketch.model();
        for (const int seat : seats)
            game.players()[seat].setStatus(status);
        return game;
    }

    // The plus marks a card that may be played: 6S and 8D can be dragged to the table, 7C cannot.
    const CGameSketch usersAttack{.seats = {{"6S+ 7C 8D+", ACTION_ATTACK}, {"AS", ACTION_DEFEND}}};
    const CGameModel broken = ended({.status = STATUS_GAMEBREAK, .seats = {{}, {}}}, {1}, CGamePlayer::STATUS_LEAVED);

    CGameModel live;
    CGameScreenGame* screen = stage.root().add<CGameScreenGame>(avatars);
    CReports reports{screen};
};

/// The pictures between a dialog's title and its button, each with its top.
QStringList linesOf(const CGameEndDialog& dialog)
{
    // Sorts the pictures from top to bottom whatever the order of their nodes; of two with the
    // same top, the later one stays.
    QMap<qreal, QString> lines;
    for (const CPictureNode* node : findShown<CPictureNode>(dialog)) {
        const qreal top = node->mapRectToItem(&dialog, node->bounds()).top();
        if (top > -100 && top < 90)
            lines[top] = QString("%1 %2").arg(node->picture().name().remove("RImage")).arg(top);
    }
    return lines.values();
}

} // namespace

TEST_F(GameScreen, LaysOutSeatsTableAndStock)
{
    // The hand is given out of order and expected sorted as 6S 7S AH. After the table's cards and
    // this hand come the two covered cards of P2, then the trump 9H and the back of the stock.
    poll({.seats = {{"AH 7S 6S", ACTION_ATTACK}, {"7D 8D", ACTION_DEFEND}}, .table = "6D/9D"});
    EXPECT_EQ(shownCards(*screen), "6D 9D 6S 7S AH # # 9H #");
    EXPECT_THAT(shownTexts(*screen), ElementsAre("P2", "Your call."));
    EXPECT_EQ(std::pair(hand(1).pos(), hand(1).rotation()), std::pair(QPointF(250, 135), 180.0));
    const CNode* avatar = find<CGameAvatarView>(*screen);
    EXPECT_EQ(std::pair(avatar->pos(), qRound(avatar->width())), std::pair(QPointF(50, 60), 60));

    // The shirt is set statically and is not part of a snapshot, so updateCards() has to bring it
    // to the screen. Three backs are on show: two with P2 and one on the stock. The fixture's
    // constructor sets the index back to 0.
    CGamePlayingCardView::setShirtIndex(2);
    screen->updateCards();
    EXPECT_EQ(shownPictures(*screen).filter("ShirtV03").size(), 3);

    poll({.seats = {{}, {"", ACTION_ATTACK}, {}, {"", ACTION_DEFEND}}});
    const CNode* table = find<CGameDesktopView>(*screen);
    EXPECT_EQ(std::pair(table->pos(), table->rotation()), std::pair(QPointF(390, 227), 90.0));
    EXPECT_THAT(shownTexts(*screen), ElementsAre("P2", "P3", "P4", "Call: P2."));
}

TEST_F(GameScreen, DrawsWhatMakesSenseOfAFaultySnapshot)
{
    poll({.status = STATUS_DEALINGCARDS, .seats = {{"6S"}, {}, {}, {}, {"", ACTION_COLLECT}}, .table = "6D"});
    poll({.status = STATUS_DEALINGCARDS, .seats = {{"6S"}, {}, {}, {}, {"AS"}}, .table = "6D"});
    EXPECT_EQ(shownCards(*screen), "9H #");

    poll({.seats = {{"6S"}, {"7S", ACTION_ATTACK}}});
    poll(CGameSketch{});
    EXPECT_EQ(shownCards(*screen), "9H #");

    poll({.seats = {{QString("6S ").repeated(40)}, {}, {}}, .table = "6D"});
    EXPECT_EQ(hand().cards().size(), 36U);
    EXPECT_FALSE(find<CGameDesktopView>(*screen)->visible());

    CGameModel game = CGameSketch{.seats = {{"6S 7S+", ACTION_ATTACK}, {}}, .table = "6D"}.model();
    // Shows the valid model first, so that the broken values arrive as changes to a game already
    // on the screen.
    poll(game);
    game.players()[0].peekCard(1)->restore(u"FF");
    game.desktop().peekAttackCard(0)->restore(u"4E");
    game.packCards().restoreFromJSON(R"({"size":-5,"trump":"0F"})");
    poll(game);
    EXPECT_EQ(shownCards(*screen), "6S #");
}

TEST_F(GameScreen, RepaintsNothingForAPollThatShowsNothingNew)
{
    int changes = 0;
    QObject::connect(stage.scene(), &QGraphicsScene::changed, [&] { ++changes; });
    // The hand is shown in suit order, unlike in this snapshot; a comparison with the sorted cards
    // would find a difference at every poll.
    const CGameSketch unsorted{.seats = {{"8D+ 6S+", ACTION_ATTACK}, {"AS", ACTION_DEFEND}}, .table = "6D/9D"};
    poll(unsorted);
    user.move(gripOf(hand(), "8D"));
    clock.advance(1s);
    ASSERT_GT(std::exchange(changes, 0), 0);

    poll(unsorted);
    clock.advance(1s);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(hand().findCard(cardNamed("8D"))->highlighted());
}

TEST_F(GameScreen, AsksForFramesOnlyWhileSomethingMoves)
{
    int frames = 0;
    QObject::connect(&stage, &CStage::frame, [&] { ++frames; });
    const auto framesWithin = [&](CClock::Duration time) {
        frames = 0;
        clock.advance(time);
        return frames;
    };
    const CNode* table = find<CGameDesktopView>(*screen);

    // Waiting for the user's move, polled every second, with the pointer on a card.
    poll(usersAttack);
    user.move(gripOf(hand(), "8D"));
    framesWithin(1s);
    for (int second = 0; second < 3; ++second) {
        poll(usersAttack);
        EXPECT_EQ(framesWithin(1s), 0);
    }
    EXPECT_EQ(clock.armedTimers(), 0U);

    poll({.status = STATUS_ROUNDCOMPLETE, .seats = {{}, {"6D 8D"}}, .table = "7D/AS"});
    // The fade of the table ends after 11 frames, and the rest of the second brings none. The next
    // snapshot shows the table again in a single frame, without fading in.
    EXPECT_EQ(framesWithin(1s), 11);
    EXPECT_EQ(table->opacity(), 0);
    poll(usersAttack);
    EXPECT_EQ(framesWithin(1s), 1);
    EXPECT_EQ(table->opacity(), 1);

    // Once the stage has looked at what came under the pointer.
    screen->hide();
    poll({.status = STATUS_SHUFFLING, .seats = {{}, {}}});
    framesWithin(1s);
    EXPECT_EQ(framesWithin(1s), 0);
    screen->show();
    EXPECT_EQ(framesWithin(1s), CClock::FRAME_RATE);
}

TEST_F(GameScreen, OnlyAPlayableCardFollowsThePointerAndOnlyTheTableTakesIt)
{
    // In this window, the edges of the table lie exactly between two pixels.
    user.picture({1200, 900});
    poll(usersAttack);
    user.drag(gripOf(hand(), "7C"), TABLE);
    // Points on the right and bottom edges and half a unit left of the table count as outside,
    // while the release at x = 140 further down counts as inside.
    for (const QPointF outside : {QPointF(460, 200), QPointF(300, 315), QPointF(139.5, 200)})
        user.drag(gripOf(hand(), "6S"), outside);
    EXPECT_THAT(reports.take(), IsEmpty());
    EXPECT_EQ(shownCards(hand()), "6S 7C 8D");

    user.press(gripOf(hand(), "8D"));
    user.move(TABLE);
    user.press(gripOf(hand(), "6S"));
    user.move(TABLE);
    EXPECT_EQ(shownCards(hand()), "6S 7C 8D");
    EXPECT_EQ(findShown<CCardNode>(hand()).last()->scenePos(), TABLE - QPointF(5, 15));
    EXPECT_EQ(std::pair(hand().playerPeekCard(0)->selected(), hand().playerPeekCard(2)->selected()),
              std::pair(false, true));

    user.release({140, 140});
    EXPECT_THAT(reports.take(), ElementsAre(EVENT_ATTACK));
    EXPECT_EQ(screen->cardSelected(), cardNamed("8D"));
    EXPECT_TRUE(hand().findCard(cardNamed("8D"))->visible());
    EXPECT_FALSE(screen->enabled());
    EXPECT_EQ(audio.played().last(), "RSoundCallA");
}

TEST_F(GameScreen, PickedCardMakesTheSameSnapshotCountAsNew)
{
    poll(usersAttack);
    const CGamePlayer::Record record = hand().playerPeekCard(0);
    poll(usersAttack);
    EXPECT_EQ(hand().playerPeekCard(0), record);

    user.click(gripOf(hand(), "6S"));
    // The snapshot equals the last one, but the user has picked a card since, so it has to be
    // taken over again. Skipping it as known would leave the old pick in place.
    poll(usersAttack);
    EXPECT_NE(hand().playerPeekCard(0), record);
}

TEST_F(GameScreen, RepeatsItsOwnRequestsAtEveryPoll)
{
    poll(usersAttack);
    // The click picks 6S without playing it. Both events reported below come from the two polls,
    // and the pick must be gone by then, or the request would carry 6S as the chosen card.
    user.click(gripOf(hand(), "6S"));
    const CGameSketch nothingToAdd{.status = STATUS_TAKINGCARDS, .seats = {{"6S", ACTION_ATTACK}, {}}, .table = "8D"};
    poll(nothingToAdd);
    poll(nothingToAdd);
    EXPECT_THAT(reports.take(), ElementsAre(EVENT_ATTACK, EVENT_ATTACK));
    EXPECT_EQ(screen->cardSelected().hash(), 0);
}

TEST_F(GameScreen, AsksForTheDealAfterFiveSecondsOfVisibleShuffling)
{
    const CGameSketch shuffling{.status = STATUS_SHUFFLING, .seats = {{}, {}}};
    screen->hide();
    poll(shuffling);
    clock.advance(6s);
    EXPECT_NE(audio.volume("RSoundShuffling"), 1);

    screen->show();
    for (int second = 0; second < 5; ++second) {
        // Checked before the clock moves, so the request may not come before the fifth second, and
        // the polls in between must not restart the count.
        EXPECT_THAT(reports.take(), IsEmpty());
        poll(shuffling);
        clock.advance(1s);
    }
    EXPECT_THAT(reports.take(), ElementsAre(EVENT_REQUEST_DEAL));
    EXPECT_EQ(audio.volume("RSoundShuffling"), 1);
    EXPECT_EQ(shownCards(*screen), "");
    clock.advance(10s);
    EXPECT_THAT(reports.take(), IsEmpty());
}

TEST_F(GameScreen, DealtCardFliesToItsSeat)
{
    const struct {
        int players;
        int seat;
        int frames;
        CCardPlace end;
        QString sound;
    } cases[] = {
        {2, 0, 14, {220, 310, 0}, "RSoundCallA"},   {2, 1, 27, {280, 135, 180}, "RSoundCallB"},
        {3, 1, 19, {135, 139, 90}, "RSoundCallB"},  {4, 2, 27, {330, 135, 180}, "RSoundCallC"},
        {4, 3, 20, {465, 200, 270}, "RSoundCallD"},
    };
    for (const auto& row : cases) {
        CGameSketch dealing{.status = STATUS_DEALINGCARDS, .seats = std::vector<CSeatSketch>(row.players)};
        dealing.seats[row.seat].action = ACTION_COLLECT;
        // Clears what the row before left, so the next two snapshots are compared with each other
        // alone: first an empty hand that is to collect, then the same hand with AS, which starts
        // the flight.
        screen->init();
        poll(dealing);
        dealing.seats[row.seat].hand = "AS";
        poll(dealing);
        ASSERT_TRUE(flying());
        EXPECT_EQ(flying()->place(), (CCardPlace{480, 390, -90}));
        EXPECT_EQ(hand(row.seat).cards().size(), 0U);

        // The frame counts in the rows fit steps of 20 units for a flight that is mainly
        // horizontal and 10 for one mainly vertical, rounded up, plus one. From (480, 390) to
        // (220, 310) that is 260 / 20 + 1 = 14; to (280, 135) it is 255 / 10, rounded up to 26, +
        // 1 = 27.
        EXPECT_EQ(land(), std::pair(row.frames, row.end));
        EXPECT_EQ(audio.played().last(), row.sound);
        EXPECT_EQ(hand(row.seat).cards().size(), 1U);
    }
}

TEST_F(GameScreen, NpcCardFliesFaceUpAndLandsOnTheLatestSnapshot)
{
    screen->setMute(true);
    const qsizetype sounds = audio.played().size();
    poll({.seats = {{"AS", ACTION_DEFEND}, {"6D 7D 8D", ACTION_ATTACK}}});
    EXPECT_THAT(reports.take(), ElementsAre(EVENT_REQUEST_NPC_ATTACK));
    EXPECT_EQ(screen->calledID(), 2);

    poll({.seats = {{"AS", ACTION_DEFEND}, {"6D 8D", ACTION_ATTACK}}, .table = "7D"});
    ASSERT_TRUE(flying());
    EXPECT_EQ(flying()->place(), (CCardPlace{280, 135, 180}));
    clock.advanceFrames(1);
    // Comes while 7D is in the air. It has to wait for the landing: until then AS stays in the
    // user's hand and no deal is requested.
    poll({.status = STATUS_ROUNDCOMPLETE, .seats = {{}, {"6D 8D"}}, .table = "7D/AS"});
    EXPECT_EQ(shownCards(*screen), "AS # # 9H # 7D");
    EXPECT_THAT(reports.take(), IsEmpty());

    EXPECT_EQ(land(), std::pair(11, CCardPlace{300, 230, 0}));
    EXPECT_EQ(shownCards(*screen), "7D AS # # 9H #");
    EXPECT_THAT(reports.take(), ElementsAre(EVENT_REQUEST_DEAL));
    EXPECT_EQ(audio.played().size(), sounds);

    const CNode* table = find<CGameDesktopView>(*screen);
    clock.advanceFrames(5);
    EXPECT_NEAR(table->opacity(), 0.5, 0.01);
    clock.advanceFrames(6);
    EXPECT_EQ(table->opacity(), 0);
    poll(usersAttack);
    clock.advanceFrames(1);
    EXPECT_EQ(table->opacity(), 1);
}

TEST_F(GameScreen, ResultComesWithTheFourthSnapshotAndItsSoundFadesAfterOk)
{
    for (const auto& [loser, sound] : {std::pair(0, "RSoundGameOverLose"), std::pair(1, "RSoundGameOverWin")}) {
        // Disabled as after a played card; the press on OK still has to get through.
        screen->init().setEnabled(false);
        for (int count = 0; count < 4; ++count) {
            EXPECT_FALSE(showsDialog());
            poll(ended({.status = STATUS_GAMEOVER, .seats = {{}, {}}}, {loser}, CGamePlayer::STATUS_LOSE));
        }
        poll(CGameModel(live));
        EXPECT_EQ(audio.played().count(sound), 1);
        screen->setMute(true);
        EXPECT_EQ(audio.volume(sound), 0);
        screen->setMute(false);
        clock.advance(1s);
        EXPECT_EQ(audio.volume(sound), 1);

        pressButton("RImageButtonOk");
        EXPECT_THAT(reports.take(), ElementsAre(EVENT_GAMEOVER));
        clock.advanceFrames(5);
        EXPECT_NEAR(audio.volume(sound).value_or(0), 0.5, 0.01);
        clock.advanceFrames(6);
        EXPECT_THAT(audio.playing(), IsEmpty());
    }
}

TEST_F(GameScreen, EndDialogsNameTheLosersAndThoseWhoLeft)
{
    CGameEndDialog* over = find<CGameDialogGameOver>(*screen);
    CGameEndDialog* broke = find<CGameDialogGameBreak>(*screen);
    const QString thanks = "TextGameOverA_EN -50";
    const struct {
        CGameEndDialog* dialog;
        int gameType;
        QString table;
        std::vector<int> seats;
        QStringList lines;
    } cases[] = {
        {over, 0, "6D 7D", {1, 2}, {thanks, "GameOverResultA_EN -25", "P2 0"}},
        {over, 1, "6D 6S", {}, {thanks, "GameOverResultC_EN -25", "??? 0"}},
        {over, 2, "6D 6S", {1}, {thanks, "GameOverResultD_EN -25", "P2 -5", "??? 35"}},
        {over, 3, "6D 6S 6C", {0, 2}, {thanks, "GameOverResultB_EN -25", "P1 -5", "P3 35"}},
        {over, 2, "6D/7D 6S", {3}, {thanks, "GameOverResultB_EN -25", "ABCDEFGHIJKLMNOPQRST -5", "??? 35"}},
        {broke, 0, "", {1}, {"GameBreakA_EN -60", "GameBreakResultA_EN -15", "P2 15"}},
        {broke, 0, "", {1, 2}, {"GameBreakB_EN -60", "GameBreakResultB_EN -15", "P2 5", "P3 40"}},
        {broke, 0, "", {0, 1, 2, 3}, {"GameBreakB_EN -60", "GameBreakResultB_EN -15", "P1 -5", "P2 23", "P3 51"}},
        {broke, 0, "", {}, {"GameBreakA_EN -60", "GameBreakResultA_EN -15"}},
    };
    for (const auto& row : cases) {
        CGameModel game = ended({.seats = {{}, {}, {}, {}}, .table = row.table, .type = row.gameType}, row.seats,
                                row.dialog == over ? CGamePlayer::STATUS_LOSE : CGamePlayer::STATUS_LEAVED);
        // Has 25 letters in English, of which the dialog shows the first 20, in capitals.
        game.players()[3].setName("ru|Имя||en|abcdefghijklmnopqrstuvwxy");
        row.dialog->setGame(game);
        row.dialog->show();
        EXPECT_EQ(linesOf(*row.dialog), row.lines);
    }
}

TEST_F(GameScreen, CardDroppedAfterTheGameBrokeOffLeavesTheDialogUsable)
{
    poll(usersAttack);
    user.press(gripOf(hand(), "6S"));
    poll(broken);
    poll(broken);
    EXPECT_EQ(audio.played().count("RSoundGameOverLose"), 1);
    // Releases the card over the table after the break. It must not count as a move, which would
    // report an attack and disable the screen behind the dialog.
    user.release(TABLE);

    pressButton("RImageButtonOk");
    EXPECT_THAT(reports.take(), ElementsAre(EVENT_GAMEBREAK));
    EXPECT_FALSE(showsDialog());
}

TEST_F(GameScreen, NewGameStartsWithoutTheLastOnesDialogsAndFlights)
{
    poll({.action = CGameModel::ACTION_DEFEND, .seats = {{"6H+", ACTION_DEFEND}, {}}, .table = "6D", .type = 1});
    // 6H has the rank of 6D and is a trump, so the drop opens a dialog to choose between beating
    // and transferring. With the dialogs for the break and for the result, that makes the three
    // counted below.
    user.drag(gripOf(hand(), "6H"), TABLE);
    poll(broken);
    for (int count = 0; count < 4; ++count)
        poll({.status = STATUS_GAMEOVER});
    poll({.status = STATUS_DEALINGCARDS, .seats = {{"", ACTION_COLLECT}}});
    poll({.status = STATUS_DEALINGCARDS, .seats = {{"6S"}}});
    ASSERT_EQ(findShown<CGameDialog>(*screen).size(), 3);
    ASSERT_TRUE(flying());

    screen->init();
    clock.advance(1s);
    EXPECT_FALSE(showsDialog());
    EXPECT_EQ(shownCards(*screen), "");
    EXPECT_THAT(shownTexts(*screen), Contains("Shuffling deck."));
}

} // namespace vesk
