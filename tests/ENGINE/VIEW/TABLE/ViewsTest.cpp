/*
 * Checks the views of the card table through what a user would see: picture names, card places,
 * colours of drawn pixels, sounds and reachable points. Apart from the fan test, which calls
 * fanPlaces() directly, the tests add a view to `stage`, set its state and then read it back
 * through helpers such as shownPictures() and shownCards(). Several views redraw only on request,
 * so a test that changes a record or a setting calls update() or show() before it looks. Time and
 * sound come from the fixture's `clock` and `audio`, which lets the shuffle be stepped frame by
 * frame.
 */
#include "ENGINE/VIEW/TABLE/CCardShirtView.h"
#include "ENGINE/VIEW/TABLE/CGameAvatarLabelBox.h"
#include "ENGINE/VIEW/TABLE/CGameAvatarView.h"
#include "ENGINE/VIEW/TABLE/CGamePreview.h"
#include "ENGINE/VIEW/TABLE/CGameShufflingView.h"
#include "ENGINE/VIEW/TABLE/CSnapshotView.h"
#include "ENGINE/VIEW/TABLE/CTableTest.h"
#include "LIB/PictureJson.h"

namespace vesk {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using TableViews = CTableTest;

// Joins a source and a red picture as "src||picture". Red is what the avatar test later looks for
// on the stage.
QString avatarText(const QString& src, QSize size)
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    return src + "||" + toPictureJson(picture);
}

} // namespace

TEST(Fans, SpreadEveryHandFromLeftToRightAlongAValley)
{
    // Both fans have to hold for every hand size, since a single player may end up with any number
    // of cards of the pack.
    for (const Fan fan : {Fan::HORIZONTAL, Fan::VERTICAL}) {
        for (int count = 1; count <= CPackPlayingCards::SIZE; ++count) {
            SCOPED_TRACE(count);
            const std::vector<CCardPlace> places = fanPlaces(fan, count);
            ASSERT_EQ(std::ssize(places), count);
            EXPECT_TRUE(places[count / 2].y == 0 || places[count / 2 + 1].y == 0);
            // `rising` turns true once an earlier card lies at y 0 and stays so. Until then y may
            // not grow, afterwards it may not shrink: heights of 5, 0, 0, 5 pass, because the flag
            // is still false for the step 5 to 0 and true for the steps 0 to 0 and 0 to 5.
            bool rising = false;
            for (int i = 1; i < count; ++i) {
                EXPECT_GT(places[i].x, places[i - 1].x);
                EXPECT_GT(places[i].rotation, places[i - 1].rotation);
                rising |= places[i - 1].y == 0;
                EXPECT_TRUE(rising ? places[i].y >= places[i - 1].y : places[i].y <= places[i - 1].y) << i;
            }
        }
    }
    EXPECT_THAT(fanPlaces(Fan::HORIZONTAL, 0), IsEmpty());
    EXPECT_EQ(fanPlaces(Fan::HORIZONTAL, 8).front(), (CCardPlace{-204, 38, -18}));
    EXPECT_EQ(fanPlaces(Fan::HORIZONTAL, 20).back(), (CCardPlace{124, 20, 18}));
    EXPECT_EQ(fanPlaces(Fan::VERTICAL, 10).front(), (CCardPlace{-120, 22, -15}));
}

TEST_F(TableViews, CardShowsItsFaceOrTheChosenBack)
{
    registerTablePictures();
    auto* view = stage.root().add<CGamePlayingCardView>();
    EXPECT_EQ(view->picture().name(), "RImageCardShirtV01");

    view->setCard(CPlayingCard::RANK_Q, CPlayingCard::SUIT_DIAMOND);
    // Rank 15 with suit 0 is refused and the queen of diamonds stays. The picture's name holds the
    // suit and then the rank, two digits each: 02 and 12.
    view->setCard(15, 0);
    EXPECT_EQ(view->picture().name(), "RImageCard0212");
    EXPECT_EQ(view->picture().image().size(), QSize(180, 240));
    // An opaque picture has no transparent corners of its own, so the round corners that the next
    // test finds must come from the way the card is drawn.
    EXPECT_FALSE(view->picture().image().hasAlphaChannel());

    view->card().setHide(true);
    auto* offer = stage.root().add<CCardShirtView>();
    // Indices beyond either end still give a back: 7 leads to V05 and -1 to V01. setShirtIndex()
    // is static and does not redraw a view that exists, hence the old picture until show(). In the
    // first round that is the face, in the second V05.
    for (const auto& [index, back] : {std::pair(7, "RImageCardShirtV05"), std::pair(-1, "RImageCardShirtV01")}) {
        CGamePlayingCardView::setShirtIndex(index);
        EXPECT_NE(view->picture().name(), back);
        view->show();
        EXPECT_EQ(view->picture().name(), back);
        offer->setIndex(index);
        EXPECT_THAT(shownPictures(*offer), ElementsAre("RImageCardShadow", back));
    }
}

TEST_F(TableViews, CardIsDrawnWithRoundCornersAndFollowsEveryChange)
{
    stage.root().add<CPictureNode>(CPicture("RImageBackgroundC"));
    auto* view = stage.root().add<CGamePlayingCardView>();
    view->setCard(CPlayingCard::RANK_6, CPlayingCard::SUIT_SPADE);
    // Takes a point in the card's own coordinates, so the same four probes serve wherever the card
    // lies and however it is turned. Lightness runs from 0 to 255, and above 200 counts as the
    // white of the card.
    const auto isPaper = [&](qreal x, qreal y) { return user.colourAt(view->mapToScene(x, y)).lightness() > 200; };

    for (const CCardPlace& place : {CCardPlace{100, 100, 0}, CCardPlace{300, 200, 0}, CCardPlace{300, 200, 130}}) {
        view->setPlace(place);
        EXPECT_TRUE(isPaper(8, 60));
        EXPECT_TRUE(isPaper(30, 1.5));
        // This point is within the card's rectangle but in the part that the rounding cuts away.
        // The next one lies just below the card's lower edge at 80.
        EXPECT_FALSE(isPaper(0.3, 0.3));
        EXPECT_FALSE(isPaper(30, 81));
    }
    // Probes on both sides of the lower edge show that the card is drawn to the same scene size
    // after the window has changed.
    stage.resize(700, 500);
    EXPECT_TRUE(isPaper(30, 78));
    EXPECT_FALSE(isPaper(30, 82));
    // A card without a rank leaves nothing drawn, so the background shows where there was paper
    // before.
    view->setCard(CPlayingCard::RANK_NONE, 0);
    EXPECT_FALSE(isPaper(8, 60));
}

TEST_F(TableViews, TableCardsShadeWhatLiesJustBeyondEachEdgeAndMostToTheLowerRight)
{
    QImage paper(WIDTH, HEIGHT, QImage::Format_RGB32);
    paper.fill(Qt::white);
    stage.root().add<CPictureNode>(CPicture(paper));
    auto* table = stage.root().add<CGameDesktopView>();
    table->setPos(300, 225);
    table->putAttackCard(0, std::make_shared<CPlayingCard>(cardNamed("6S")));
    table->update();

    const auto* card = findShown<CCardNode>(*table).first();
    // On white paper the darkness is 255 minus the lightness, so 0 means no shadow at all. The
    // card measures 60 by 80: x 61.5 and y 81.5 lie 1.5 units outside its right and lower edges,
    // as -1.5 does at the left and the top.
    const auto shade = [&](qreal x, qreal y) { return 255 - user.colourAt(card->mapToScene(x, y)).lightness(); };
    const int left = shade(-1.5, 40);
    const int top = shade(30, -1.5);
    const int right = shade(61.5, 40);
    const int bottom = shade(30, 81.5);
    EXPECT_GT(std::min(left, top), 35);
    EXPECT_GT(right, left + 20);
    EXPECT_GT(bottom, top + 40);
    // The shadow is narrow: 6 units out on the left it has nearly gone, and 20 units below the
    // card the paper is untouched.
    EXPECT_LT(shade(-6, 40), 10);
    EXPECT_EQ(shade(30, 100), 0);
}

TEST_F(TableViews, StockShowsWhatIsLeftOfIt)
{
    // The trump card is one of the cards in the stock, so the shadow counts the others: 36 with a
    // trump gives Shadow35, and 1 with a trump leaves the trump alone without a back. At 0 the
    // trump remains visible, but faded.
    const struct {
        int size;
        QString trump;
        QStringList pictures;
    } cases[] = {
        {36, "", {"RImagePackShadow36", "RImageCardShirtV01"}},
        {36, "9H", {"RImageCard0309", "RImagePackShadow35", "RImageCardShirtV01"}},
        {2, "9H", {"RImageCard0309", "RImagePackShadow01", "RImageCardShirtV01"}},
        {99, "9H", {"RImageCard0309", "RImagePackShadow01", "RImageCardShirtV01"}},
        {1, "9H", {"RImageCard0309"}},
        {1, "", {"RImagePackShadow01", "RImageCardShirtV01"}},
        {0, "9H", {"RImageCard0309"}},
        {std::numeric_limits<int>::min(), "", {}},
    };
    // One view serves all rows, so each row starts from the state that the row before it left. The
    // row of 99 expects the same pictures as the row of 2 above it.
    auto* stock = stage.root().add<CGamePackPlayingCardsView>();
    for (const auto& row : cases) {
        stock->setSize(row.size);
        stock->setTrumpCard(cardNamed(row.trump));
        EXPECT_EQ(shownPictures(*stock), row.pictures) << row.size;
        // findAll() also returns nodes that are not shown. The last row needs that, as it shows no
        // picture and first() must still have a node to return.
        EXPECT_EQ(findAll<CCardNode>(*stock).first()->opacity(), row.size > 0 ? 1 : 0.3);
    }
}

TEST_F(TableViews, TableScattersTheRecordsThatItShares)
{
    auto* table = stage.root().add<CGameDesktopView>();
    // The record is empty when the table receives it and is filled in afterwards through `attack`.
    // The table keeps the same record, so it counts the card at once, but draws it only at the
    // next update().
    const auto attack = std::make_shared<CPlayingCard>();
    table->putAttackCard(0, attack);
    table->putDefendCard(2, std::make_shared<CPlayingCard>(cardNamed("AS")));
    *attack = cardNamed("6D");
    EXPECT_EQ(table->countAttackCards(), 1);
    EXPECT_EQ(shownCards(*table), "");

    // The scatter follows from the `vid`: a given value leads to fixed offsets and angles, which
    // is why exact places can be expected here. The attacking card comes first in the list, then
    // the defending one.
    const auto placesWith = [&](int vid) {
        table->setVid(vid);
        table->update();
        const QList<CCardNode*> cards = findShown<CCardNode>(*table);
        return std::vector{cards.at(0)->place(), cards.at(1)->place()};
    };
    EXPECT_THAT(placesWith(2), ElementsAre(CCardPlace{55, -25, 2}, CCardPlace{15, -77, 9}));
    EXPECT_THAT(placesWith(6), ElementsAre(CCardPlace{-110, -25, -3}, CCardPlace{-40, -56, 6}));
    EXPECT_EQ(shownCards(*table), "6D AS");

    table->cleanup();
    EXPECT_EQ(shownCards(*table), "");
    // cleanup() lets go of the table's cards without emptying the records, which others may still
    // hold.
    EXPECT_FALSE(attack->isEmpty());
}

TEST_F(TableViews, OnlyAnOpponentsSelectedCardStandsOut)
{
    auto* hand = stage.root().add<CGamePlayerView>();
    hand->playerPutCard(std::make_shared<CGamePlayingCard>(CPlayingCard::RANK_A, CPlayingCard::SUIT_CLUB, true));
    hand->update();
    // The card is 60 wide, so x -30 centres it. With the player type set to NPC the same card
    // moves to y -10, which is 10 units up, since y grows downwards.
    EXPECT_EQ(hand->cards().at(0)->place(), (CCardPlace{-30, 0, 0}));

    hand->setPlayerType(CGamePlayer::PLAYER_NPC);
    hand->update();
    EXPECT_EQ(hand->cards().at(0)->place(), (CCardPlace{-30, -10, 0}));
}

TEST_F(TableViews, EveryCardOfEveryFanOfTheUsersSeatCanBePickedUp)
{
    auto* hand = stage.root().add<CGamePlayerView>();
    hand->setPos(250, 320);
    hand->setEnabled(true);
    for (int count = 1; count <= CPackPlayingCards::SIZE; ++count) {
        // The hand grows by one card a round, so each fan size gets its turn. Rank and suit come
        // from `count` so that no two cards are equal: 9 gives the last rank of suit 0, 10 the
        // first rank of suit 1. With duplicates, isEqual() could accept a neighbour.
        hand->playerPutCard(
            std::make_shared<CGamePlayingCard>(CPlayingCard::RANK_6 + (count - 1) % 9, (count - 1) / 9, false, true));
        hand->update();
        for (std::size_t i = 0; i < hand->cards().size(); ++i) {
            SCOPED_TRACE(QString("card %1 of %2").arg(i + 1).arg(count).toStdString());
            const CGamePlayingCardView& card = *hand->cards()[i];
            // Cards in a fan overlap, so the centre of one may lie under the next. The point has
            // to be one where the press really reaches this card.
            const auto grip = reachablePoint(card);
            if (!grip)
                FAIL() << "no point of it can be reached";
            user.press(*grip);
            EXPECT_TRUE(hand->cardSelected().isEqual(card.card()));
            // Ends the press, so that the next card starts with the button up and nothing held.
            user.release({0, 0});
        }
    }
}

TEST_F(TableViews, AvatarShowsThePictureOfItsOwnSourceWhenItArrives)
{
    auto* waiting = stage.root().add<CGameAvatarView>(avatars);
    auto* other = stage.root().add<CGameAvatarView>(avatars);
    waiting->setPos(100, 100);
    waiting->setImageSrc("wide");
    // Created after the source is set, so that it records only what happens to `waiting` from here
    // on.
    CReports arrivals(waiting);
    EXPECT_EQ(waiting->imageFullSrc(), "wide");
    EXPECT_NE(user.colourAt({100, 100}), Qt::red);

    other->setImageSrc(avatarText("square", {60, 60}));
    // A picture of 60 by 60 is fitted to 72 by 72 around the view's origin. It belongs to another
    // source, so `waiting` reports nothing.
    EXPECT_EQ(find<CPictureNode>(*other)->bounds(), QRectF(-36, -36, 72, 72));
    EXPECT_THAT(arrivals.take(), IsEmpty());

    const QString wide = avatarText("wide", {144, 92});
    // `waiting` gets its picture though only `other` was given it, because both views share
    // `avatars`. Text after the second "||" is dropped: the full source ends with the picture.
    other->setImageSrc(wide + "||more");
    EXPECT_EQ(arrivals.take().size(), 1U);
    EXPECT_EQ(other->imageSrc(), "wide");
    EXPECT_EQ(waiting->imageFullSrc(), wide);
    EXPECT_EQ(user.colourAt({130, 100}), Qt::red);
    EXPECT_EQ(user.colourAt({160, 100}), Qt::black);
    EXPECT_EQ(waiting->bounds().size(), QSizeF(104, 124));

    other->setImageSrc("");
    other->setNpc(true);
    EXPECT_EQ(other->imageFullSrc(), "");
    EXPECT_THAT(shownPictures(*other), ElementsAre("RImageAvatarFrameA", "RImageNPCA"));
}

TEST_F(TableViews, NamePlateGrowsAroundAWrappedName)
{
    auto* plate = stage.root().add<CGameAvatarLabelBox>();
    plate->setText("Anna");
    // The height with a short name is the measure for the wrapped one below.
    const qreal oneLine = find<CShapeNode>(*plate)->height();

    plate->setText("Anna Maria Magdalena of the Long Lane by the Old Water Mill");
    const QRectF box = find<CShapeNode>(*plate)->bounds();
    const CTextNode* label = find<CTextNode>(*plate);
    EXPECT_GT(box.height(), 2 * oneLine);
    EXPECT_TRUE(box.contains(QRectF(label->pos() + QPointF(2, 2), QSizeF(label->textWidth(), label->textHeight()))));
}

TEST_F(TableViews, ShuffleLoopsItsPicturesAndOneSound)
{
    auto* view = stage.root().add<CGameShufflingView>();
    view->setMute(true);
    view->show();
    // The loop has 56 pictures: frame 56 shows the last and one frame more shows the first again.
    clock.advanceFrames(56);
    EXPECT_THAT(shownPictures(*view), ElementsAre("RImageShuffling_056"));
    clock.advanceFrames(1);
    EXPECT_THAT(shownPictures(*view), ElementsAre("RImageShuffling_001"));
    EXPECT_THAT(audio.played(), IsEmpty());

    view->setMute(false);
    view->show();
    EXPECT_EQ(audio.played().size(), 2);
    EXPECT_THAT(audio.playing(), ElementsAre("RSoundShuffling"));
    // Muting a shuffle that is under way turns its volume to 0 instead of stopping it, so the
    // sound is back at full volume when unmuted. Only hide() ends it.
    view->setMute(true);
    EXPECT_EQ(audio.volume("RSoundShuffling"), 0);
    view->setMute(false);
    EXPECT_EQ(audio.volume("RSoundShuffling"), 1);
    view->hide();
    EXPECT_THAT(audio.playing(), IsEmpty());
}

TEST_F(TableViews, PreviewShowsACopyOfTheGameSmallAndTakesNoInput)
{
    auto* preview = stage.root().add<CGamePreview>(avatars);
    preview->setPos(300, 225);
    CGameModel game = CGameSketch{.seats = {{"AS+ 6D", ACTION_DEFEND}, {"7S", ACTION_ATTACK}}, .table = "8D"}.model();
    preview->setGame(game);
    // Changes the original after the preview has taken it. The update() that follows would bring a
    // shared record to light, so the 8D still on show proves a copy.
    game.desktop().peekAttackCard(0)->setRank(CPlayingCard::RANK_9);
    find<CGameDesktopView>(*preview)->update();

    EXPECT_EQ(shownCards(*preview), "AS 6D # 8D 9H #");
    EXPECT_THAT(shownTexts(*preview), ElementsAre("P2"));
    EXPECT_THAT(shownPictures(*preview), Contains("RImageButtonTakeCardsNormal_EN"));
    EXPECT_EQ(find<CPictureNode>(*preview)->sceneBoundingRect(), QRectF(200, 150, 200, 150));
    // No node is found at a point where the ace could otherwise be gripped, so a click there
    // passes through the preview.
    EXPECT_EQ(stage.root().nodeAt(gripOf(*find<CGamePlayerView>(*preview), "AS")), nullptr);

    preview->setGame({});
    EXPECT_THAT(shownPictures(*preview), ElementsAre("RImageBackgroundC", "RImageGamePreviewFrame"));
}

} // namespace vesk
