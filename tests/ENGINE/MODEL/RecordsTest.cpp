/*
 * Takes user, sign-in and chat records through their JSON forms and back, and checks that neither
 * player-written text nor damaged input upsets the readers. Lists inside these texts are joined by
 * marks such as |*|, so the writers must escape such marks in names, descriptions and messages.
 * The last tests feed randomly damaged texts to the readers and check the names of engine events.
 */
#include "ENGINE/MODEL/CAuthModel.h"
#include "ENGINE/MODEL/CChatMessageEntity.h"
#include "ENGINE/PROTOCOL/CGameEngineEvent.h"
#include "support/CSeededRandom.h"
#include "support/Testing.h"

#include <QJsonDocument>
#include <QRegularExpression>

namespace vesk {

namespace {

const QString PROFILE = R"("imageSrc":"i","description":"d","balance":100,)"
                        R"("lastGameTime":"Sat Mar 7 12:00:00 GMT+0000 2026","lastGameID":2,"rating":-3,)"
                        R"("stats":"{\"gamesStarted\":1,\"gamesEnded\":2,\"gamesWins\":3,\"gamesLoses\":4,)"
                        R"(\"gamesNeutrals\":5,\"gamesEpWins\":6,\"gamesEpLoses\":7}"})";
const QString USER = R"({"uid":8,"name":"Аня","type":1,)" + PROFILE;
const QString LINE =
    R"({"id":3,"uid":8,"name":"Аня","imageSrc":"i","message":"Привет","time":"Sat Mar 7 12:00:00 2026 UTC"})";

} // namespace

TEST(UserRecord, HasAPublicFormAndASignInForm)
{
    // The expected time ends in GMT+0000, so the zone must be fixed before a time is written. The
    // setting lasts for the rest of the process.
    qputenv("TZ", "UTC0");
    CGameUserEntity user;
    user.restore(USER);
    EXPECT_EQ(user.serialize(), USER);
    EXPECT_THAT(user.stats, testing::ElementsAre(CGameUserStatisticEntity{1, 2, 3, 4, 5, 6, 7}));

    CAuthModel auth = CAuthModel::createFromString(USER);
    auth.hid = "key";
    EXPECT_EQ(auth.type, CGamePlayer::PLAYER_REAL);
    // The sign-in form puts the key first and leaves out the type.
    EXPECT_EQ(auth.serialize(), R"({"hid":"key","uid":8,"name":"Аня",)" + PROFILE);
    EXPECT_EQ(CAuthModel::createFromString(auth.serialize()).hid, "key");

    user.restore(R"({"rating":1.5})");
    EXPECT_EQ(user.rating, 1.5);
    // Fields missing from the text are reset, not kept: the statistics are gone, and so is the
    // name, for which canonicalName() gives a substitute.
    EXPECT_TRUE(user.stats.empty());
    EXPECT_EQ(user.canonicalName(), "«Anonimous»");
}

TEST(UserRecord, DescribesItsTotalsInNoLanguageUntilTranslated)
{
    CGameUserEntity user;
    user.stats[0] = {.gamesStarted = 9, .gamesEnded = 2, .gamesWins = 1, .gamesLoses = 1, .gamesEpLoses = 1};
    user.stats[1] = {.gamesEnded = 1, .gamesWins = 1};
    user.makeDescription();

    // The totals add up both entries: 2 + 1 games ended and 1 + 1 won. The started games don't
    // appear.
    EXPECT_EQ(user.description, "{LANG_ENDED_GAMES} 3<br />{LANG_WINS_GAMES} 2<br />{LANG_LOSES_GAMES} 1<br />"
                                "{LANG_EP_WINS_GAMES} 0<br />{LANG_EP_LOSES_GAMES} 1");
    // The placeholder appended at the end stays as it is, so text that merely looks like one isn't
    // translated there.
    EXPECT_EQ(CGameUserEntity::translateDescription(user.description + "{LANG_WINS_GAMES}"),
              "Ended games: 3<br />Wins: 2<br />Loses: 1<br />Has awarded with epaulettes: 0<br />"
              "Having epaulettes: 1{LANG_WINS_GAMES}");
}

TEST(ChatLine, HasAJsonForm)
{
    CChatMessageEntity line;
    line.restore(LINE);
    // Text that is no JSON leaves the line as it was.
    line.restore("no line");
    EXPECT_EQ(line.serialize(), LINE);
    EXPECT_EQ(std::tuple(line.id, line.uid, line.message), std::tuple(3, 8, "Привет"));
}

TEST(Lists, WhatAPlayerWritesCannotSplitThem)
{
    const QString hostile = "|*|*|+|-| a|b||c|/|-";
    // A star, plus or minus is escaped when it stands between two bars, even if neighbours share a
    // bar. The final minus has no bar after it and stays.
    const QString escaped = R"("|\u002a|\u002a|\u002b|\u002d| a|b||c|/|-")";

    CGameModel game;
    game.players().emplace_back().setName(hostile);
    CGameUserEntity user;
    user.description = hostile;
    CChatMessageEntity line;
    line.message = hostile;
    const std::pair<QString, const char*> items[] = {{game.players()[0].serializeToJSON(), "name"},
                                                     {user.serialize(), "description"},
                                                     {line.serialize(), "message"}};
    for (const auto& [text, key] : items) {
        EXPECT_TRUE(text.contains(escaped)) << text;
        EXPECT_EQ(QJsonDocument::fromJson(text.toUtf8())[key].toString(), hostile) << text;
    }

    // With a single player the list needs no separator, so a match could come only from the name.
    EXPECT_FALSE(game.serializeToJSON().contains(QRegularExpression(R"(\|[*+-]\|)")));
    game.restoreFromJSON(game.serializeToJSON());
    ASSERT_EQ(game.countPlayers(), 1);
    EXPECT_EQ(game.players()[0].name(), hostile);
}

TEST(Readers, SurviveMangledTexts)
{
    CSeededRandom random;
    // Kept across the rounds, so a damaged text is also read over whatever earlier ones have left.
    CGameModel game;
    game.players().emplace_back().putCard(CPlayingCard(6, 0));
    const QStringList sound{game.serializeToJSON(), USER, LINE, CPackPlayingCards().serialize()};
    const QStringList noise{"", "|", "|*|", "\"", "\\", "F", "9e99", "-", "null", "{", QChar(0xD800)};

    for (int i = 0; i < 4000; ++i) {
        // A fresh copy, so damage doesn't pile up: up to three characters are replaced by one
        // piece of noise. The last piece is half of a surrogate pair, which is no valid character
        // by itself.
        QString text = sound[i % sound.size()];
        text.replace(random.between(0, static_cast<int>(text.size()) - 1), random.between(0, 3),
                     noise[random.between(0, static_cast<int>(noise.size()) - 1)]);
        const auto readAndWrite = [&] {
            CPackPlayingCards pack;
            pack.restore(text);
            game.desktop().restore(text);
            game.restoreFromJSON(text, 1);
            CChatMessageEntity line;
            line.restore(text);
            // Writes back what was read, so that a bad value that got in unnoticed can still show
            // up as an exception.
            return pack.serialize() + game.serializeToJSON() + line.serialize() +
                   CAuthModel::createFromString(text).serialize();
        };
        ASSERT_NO_THROW(readAndWrite()) << text;
    }
}

TEST(EngineEvent, NamesItsType)
{
    // 71 is the last id with a name; ids outside the table give "None".
    const std::pair<int, QString> cases[] = {
        {-1, "None"}, {11, "AboutWWW"}, {70, "Exit"}, {71, "SettingsTooLong"}, {72, "None"}};
    for (const auto& [id, name] : cases)
        EXPECT_EQ(CGameEngineEvent(id).event(), "GameEngineEvent" + name);
}

} // namespace vesk
