/*
 * Feeds hand-built games to the recruit, join and load screens, one screen at a time, and compares
 * what they show and report. Games are made from short seat lists, and the seats and paging
 * controls on show are condensed into strings, so that an expectation reads like the screen. Data
 * enters only through the screens' setters, while user input comes out as reported events. A click
 * on a check box therefore leaves the box as it was, and it takes another game from outside to
 * change it.
 */
#include "ENGINE/VIEW/SCREENS/CGameScreenJoinToGame.h"
#include "ENGINE/VIEW/SCREENS/CGameScreenLoadGame.h"
#include "ENGINE/VIEW/SCREENS/CGameScreenRecruit.h"
#include "ENGINE/VIEW/SCREENS/CScreenTest.h"

namespace vesk {
namespace {

using enum CGamePlayer::Status;

// With just an ID and a name this is a real player who asks to join, which the recruit screen
// treats as a candidate with a page of its own.
struct Seat {
    int id;
    QString name;
    CGamePlayer::Status status = STATUS_JOINING;
    CGamePlayer::Type type = CGamePlayer::PLAYER_REAL;
    QString description = {}; // NOLINT(readability-redundant-member-init): GCC warns of initializer lists that omit it
};

// Seats keep the order of the list, which some screens show directly. The default ID is not 0,
// because a screen reports 0 when it has no game, and repeated calls with the default describe
// later states of one and the same game.
CGameModel makeGame(const std::vector<Seat>& seats, int gameType = 0, int gameID = 1)
{
    CGameModel game;
    game.setGameID(gameID);
    game.setGameType(gameType);
    for (const Seat& seat : seats) {
        CGamePlayer& player = game.players().emplace_back();
        player.setID(seat.id);
        player.setName(seat.name);
        player.setStatus(seat.status);
        player.setType(seat.type);
        player.setDescription(seat.description);
    }
    return game;
}

/// What each slot shows, such as "Ann", "Bosun (NPC)" or "Ann partner"; "-" for a vacancy.
QStringList seating(const CNode& screen)
{
    QStringList seats;
    for (const CAvatarSlot* slot : findShown<CAvatarSlot>(screen)) {
        // The avatar's visibility decides what counts as a vacancy, not the text, so a player
        // whose slot shows no name would give an empty string and not "-".
        const auto* avatar = find<CGameAvatarView>(*slot);
        const QString mark = !avatar->visible() ? "-" : avatar->npc() ? " (NPC)" : "";
        seats.append(shownTexts(*slot).join(' ') + mark);
    }
    return seats;
}

/// The paging controls on show, such as "<2/3>".
QString paging(const CNode& screen)
{
    const auto* pages = find<CPagedList>(screen);
    // A hidden button adds nothing, so the first of three pages reads "1/3>", the last "<3/3", and
    // a single page, where the count is hidden too, gives an empty string.
    const auto shown = [&](const char* button, const char* sign) {
        return find(*pages, button)->visible() ? sign : "";
    };
    return shown("RImageButtonPrevA", "<") + shownTexts(*pages).join("") + shown("RImageButtonNextA", ">");
}

using RecruitScreen = CScreenTest<CGameScreenRecruit>;

TEST_F(RecruitScreen, WithoutCandidatesShowsOnlyVacancies)
{
    screen->setGame(makeGame({{2, "Ann", STATUS_INVITED}}));
    EXPECT_EQ(paging(*screen), "");

    // Neither an owner nor a player who left is a candidate, so no page remains. The ID of the
    // last candidate shown is kept all the same.
    screen->setGame(makeGame({{1, "Owner", STATUS_OWNER}, {2, "Ann", STATUS_LEAVED}}));
    EXPECT_THAT(pictures(), Contains("RImageNoWishedPlayers_EN"));
    EXPECT_THAT(texts(), IsEmpty());
    EXPECT_THAT(findShown<CGameAvatarView>(*screen), IsEmpty());
    EXPECT_THAT(findShown<CSimpleCheckBox>(*screen), IsEmpty());
    EXPECT_EQ(screen->currentPlayerID(), 2);
}

TEST_F(RecruitScreen, PagesByDescendingLocalNameAndFollowsItsCandidate)
{
    // The first name holds one form for each language and has to be sorted by the English one,
    // Alma. Descending order then gives Cora, Berta, Alma, or IDs 2, 3, 1. Sorted by its raw text,
    // the lower-case "ru" would come first.
    std::vector<Seat> seats = {{1, "ru|Яна||en|Alma"}, {2, "Cora"}, {3, "Berta"}};
    screen->setGame(makeGame(seats));
    // The third press finds the last page showing and must change nothing, so that the single step
    // back afterwards lands on Berta.
    for (const auto& [id, controls] : {std::pair{2, "1/3>"}, {3, "<2/3>"}, {1, "<3/3"}}) {
        EXPECT_EQ(screen->currentPlayerID(), id);
        EXPECT_EQ(paging(*screen), controls);
        press("NextA");
    }
    press("PrevA");
    EXPECT_THAT(reports(), IsEmpty());

    // Zoe sorts ahead of everyone, so Berta moves from page 2 of 3 to page 3 of 4 and stays on
    // show.
    seats.push_back({4, "Zoe"});
    screen->setGame(makeGame(seats));
    EXPECT_THAT(texts(), IsSupersetOf({"Berta", "3/4"}));

    // This is Berta, the candidate on show. With her page gone the screen returns to the first of
    // the remaining three, Zoe.
    seats[2].status = STATUS_LEAVED;
    screen->setGame(makeGame(seats));
    EXPECT_THAT(texts(), IsSupersetOf({"Zoe", "1/3"}));
}

TEST_F(RecruitScreen, CheckBoxReportsAndShowsOnlyWhatTheGameSays)
{
    // Bob sorts first and is not invited. The click on his box is reported but leaves it unticked,
    // while Ann's box is ticked because her status says so.
    screen->setGame(makeGame({{1, "Ann", STATUS_INVITED}, {2, "Bob"}}));
    user.click(find<CSimpleCheckBox>(*screen));
    EXPECT_FALSE(screen->checkedInvited());
    press("NextA");
    EXPECT_TRUE(screen->checkedInvited());
    EXPECT_THAT(reports(), ElementsAre(EVENT_INVITED));
}

TEST_F(RecruitScreen, StartsWithOneGuestOrInPairsWithThree)
{
    struct Case {
        int gameType;
        int accepted;
        bool start;
        QString prompt;
        QStringList seats;
    };
    // Types 0 and 1 start with one guest, types 2 and 3 are played in pairs and need all three.
    // Prompt B appears once three guests are accepted. In pairs the second guest is the partner.
    // The last case accepts four, one more than there are slots, and P4 must not be seated.
    const Case cases[] = {
        {0, 0, false, "A", {"-", "-", "-"}},           {1, 1, true, "A", {"P1", "-", "-"}},
        {2, 2, false, "A", {"P1", "P2 partner", "-"}}, {3, 3, true, "B", {"P1", "P2 partner", "P3"}},
        {0, 4, true, "B", {"P1", "P2", "P3"}},
    };
    for (const auto& [gameType, accepted, start, prompt, seats] : cases) {
        std::vector<Seat> guests;
        for (int id = 1; id <= 4; ++id)
            guests.push_back({id, QString("P%1").arg(id), id <= accepted ? STATUS_INVITED : STATUS_JOINING});
        screen->setGame(makeGame(guests, gameType));

        EXPECT_EQ(button("GameA")->enabled(), start) << accepted;
        EXPECT_EQ(seating(*screen), seats);
        EXPECT_THAT(pictures(), IsSupersetOf({QString("RImageDescCreatedGame%1_EN").arg(gameType),
                                              "RImagePromptCreatedGame" + prompt + "_EN"}));
    }
}

TEST_F(RecruitScreen, ShowsNamesAsTextAndDescriptionsAsMarkup)
{
    screen->setGame(makeGame({{1, "", STATUS_INVITED}}));
    EXPECT_THAT(texts(), ElementsAre("«Anonimous»", "Dark horse."));

    // The name must appear letter for letter in both places that show it, although it looks like
    // markup. In the description the key in braces becomes a word and the break becomes a new
    // line.
    screen->setGame(makeGame({{1, "<b>Я&", STATUS_INVITED, {}, "{LANG_WINS_GAMES} 3<br />x"}}));
    EXPECT_THAT(texts(), ElementsAre("<b>Я&", "Wins: 3\nx", "<b>Я&"));
}

TEST_F(RecruitScreen, KeepsALongNameInsideItsPlaces)
{
    screen->setGame(makeGame({{1, QString(5000, u'Ш'), STATUS_INVITED}}));
    int cut = 0;
    for (const CTextNode* text : findShown<CTextNode>(*screen)) {
        // An ellipsis alone would not prove that the name fits, so the measured text must also be
        // narrower than its node.
        if (text->text().startsWith(u'Ш') && text->text().endsWith(u'…') && text->textWidth() < text->width())
            ++cut;
    }
    EXPECT_EQ(cut, 2);
}

using JoinScreen = CScreenTest<CGameScreenJoinToGame>;

TEST_F(JoinScreen, ShowsTheOwnerAndTheAcceptedAndTicksTheUsersGames)
{
    // The bosun stands before the owner on purpose, as slots follow the order of the seats. User 9
    // is only joining and gets no slot, but that seat is what ticks the box, since 9 is passed as
    // the user's ID.
    const Seat bosun{2, "ru|Боцман||en|Bosun", STATUS_INVITED, CGamePlayer::PLAYER_NPC};
    screen->setAvailableGames(
        {makeGame({bosun, {1, "Ann", STATUS_OWNER}, {9, "User"}}, 3, 11), makeGame({{3, "Bob"}}, 0, 12)}, 9);
    EXPECT_THAT(seating(*screen), ElementsAre("Bosun (NPC)", "Ann", "-", "-"));
    EXPECT_THAT(pictures(), IsSupersetOf({"RImageGameType3_EN", "Ann"}));
    EXPECT_TRUE(screen->checkedJoinToGame());

    press("NextA");
    EXPECT_THAT(pictures(), Not(Contains("Ann"))) << "the game has no owner's seat";
    user.click(find<CSimpleCheckBox>(*screen));
    EXPECT_THAT(reports(), ElementsAre(EVENT_SELECT_GAME));
    EXPECT_FALSE(screen->checkedJoinToGame());
}

TEST_F(JoinScreen, RemembersItsGameAcrossAnEmptyList)
{
    const std::vector games = {makeGame({}, 0, 11), makeGame({{9, "User"}}, 0, 12)};
    screen->setAvailableGames(games, 9);
    press("NextA");

    // An empty list gives ID 0, yet the screen still remembers game 12 and returns to its page
    // when the list is filled again.
    screen->setAvailableGames({}, 9);
    EXPECT_EQ(screen->currentGameID(), 0);
    EXPECT_FALSE(screen->checkedJoinToGame());
    // The complete list of pictures is compared, so anything left over from the game shown before
    // would be noticed.
    EXPECT_THAT(pictures(),
                testing::UnorderedElementsAre("RImageBackgroundB", "RImageTitleAvailableGamesA_EN",
                                              "RImageDescAvailableGamesA_EN", "RImagePromptAvailableGamesA_EN",
                                              "RImageNoAvailableGames_EN", "RImageButtonMainMenuBNormal_EN"));

    screen->setAvailableGames(games, 9);
    EXPECT_EQ(screen->currentGameID(), 12);
    EXPECT_EQ(paging(*screen), "<2/2");
}

TEST_F(JoinScreen, SurvivesAnOddGameFromAPeer)
{
    CGameModel game = makeGame({{1, QString(5000, u'W'), STATUS_OWNER}}, 1);
    // The unknown type is planted in the serialized text. If the replacement found nothing, the
    // type would still be 1, which the assertion below rules out.
    game.restoreFromJSON(game.serializeToJSON().replace(R"("gameType":1)", R"("gameType":77)"));
    ASSERT_EQ(game.gameType(), 77);

    screen->setAvailableGames({game}, 9);
    EXPECT_THAT(pictures().filter("RImageGameType"), IsEmpty());
    EXPECT_EQ(screen->bounds(), AREA);
}

using LoadGameScreen = CScreenTest<CGameScreenLoadGame>;

TEST_F(LoadGameScreen, SeatsTheOpponentsAsAtTheTable)
{
    // The user holds the first seat and is not shown. One opponent sits in the middle slot, two
    // take the first and the second, and with three in a game of pairs the middle one is the
    // partner.
    screen->setSavingGames({
        makeGame({{1, "User"}, {2, "<A>"}}, 0, 11),
        makeGame({{1, "User"}, {2, "A"}, {3, "B"}}, 1, 12),
        makeGame({{1, "User"}, {2, "A"}, {3, "B"}, {4, "C"}}, 2, 13),
    });
    EXPECT_THAT(seating(*screen), ElementsAre("-", "<A>", "-"));
    press("NextA");
    EXPECT_THAT(seating(*screen), ElementsAre("A", "B", "-"));
    press("NextA");
    EXPECT_THAT(seating(*screen), ElementsAre("A", "B partner", "C"));
    EXPECT_THAT(pictures(), Contains("RImageGameTypeB2_EN"));

    press("GameA");
    EXPECT_THAT(reports(), ElementsAre(EVENT_START_GAME));
    EXPECT_EQ(screen->currentGameID(), 13);

    // Without games the screen must drop the preview, the start button and the ID 13 that it held
    // a moment ago.
    screen->setSavingGames({});
    EXPECT_THAT(seating(*screen), ElementsAre("-", "-", "-"));
    EXPECT_THAT(findShown<CGamePreview>(*screen), IsEmpty());
    EXPECT_FALSE(button("GameA")->enabled());
    EXPECT_EQ(screen->currentGameID(), 0);
}

} // namespace
} // namespace vesk
