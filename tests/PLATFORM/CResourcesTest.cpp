#include "PLATFORM/CResources.h"

#include "support/TestProcess.h"
#include "support/Testing.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtEndian>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vesk {

namespace {

QStringList namesLike(const QString& pattern)
{
    const QStringList names = CResources::names().filter(QRegularExpression(pattern));
    EXPECT_FALSE(names.isEmpty()) << pattern;
    return names;
}

/// Spells out "A{B,C}{1..3}" as AB1, AB2, ... AC3; a range keeps the width of its first number, as in {01..36}.
QStringList expanded(const QString& pattern)
{
    const qsizetype open = pattern.indexOf('{');
    if (open < 0)
        return {pattern};
    qsizetype close = open;
    for (int depth = 1; depth > 0;) {
        ++close;
        depth += pattern[close] == '{' ? 1 : pattern[close] == '}' ? -1 : 0;
    }
    const QString inside = pattern.mid(open + 1, close - open - 1);
    QStringList choices;
    if (const auto range = QRegularExpression(R"(^(\d+)\.\.(\d+)$)").match(inside); range.hasMatch()) {
        for (int number = range.captured(1).toInt(); number <= range.captured(2).toInt(); ++number)
            choices << QString::number(number).rightJustified(range.capturedLength(1), '0');
    } else {
        for (qsizetype start = 0, at = 0, depth = 0; at <= inside.size(); ++at) {
            if (at == inside.size() || (inside[at] == ',' && depth == 0)) {
                choices << expanded(inside.mid(start, at - start));
                start = at + 1;
            } else {
                depth += inside[at] == '{' ? 1 : inside[at] == '}' ? -1 : 0;
            }
        }
    }
    QStringList names;
    for (const QString& choice : choices)
        names << expanded(pattern.left(open) + choice + pattern.mid(close + 1));
    return names;
}

/// Every picture, sound and tune that the game asks for by name.
const char* const WANTED[] = {
    "RImage{AvatarFrameA,Background{A,B,C},CardShadow,CheckinA,FlashLightA,GamePreviewFrame,MenuBg,MusicAOff,NPCA,"
    "PreloaderItemA,SoundAOff,VacancyB,DialogBg{A,B},CheckboxA{Off,On},RadioButton{Off,On}}",
    "RImage{AboutA,ChooseTypeOfGameA,CreationNewGameA,DescAvailableGamesA,DescCreatedGame{0..3},DialogTextShiftUpA,"
    "GameBreak{A,B},GameBreakResult{A,B},GameOverResult{A,B,C,D},GameTeam,GameType{,B}{0..3},InvitedPlayers,LogoA,"
    "NoAvailableGames,NoAvatarA,NoWishedPlayers,Rules{0..7},TextGameOverA}_{RU,EN}",
    "RImageButton{About,BeatOff,Cancel,CreateNewGame,Exit,Login,MainMenu,MainMenuB,No,Ok,Rating,Registration,Rules,"
    "ShiftUp,StrikeOff,TakeCards,Yes}{Normal,Hover,Active}_{RU,EN}",
    "RImageButton{Continue,GameA,JoinToGame,NewGame,Registry,ShiftUpCoupleVesk,ShiftUpVesk,SignUp,ThrowUpCoupleVesk,"
    "ThrowUpVesk}{Normal,Hover,Active,Disabled}_{RU,EN}",
    "RImageButton{AvatarDelete,AvatarLoad,Balance,Info,ProfileDelete,ProfileSave,SendMessage}"
    "{Normal,Hover,Active,Disabled}",
    "RImageButton{Close,NextA,PrevA,StatisticC,WWW}{Normal,Hover,Active}",
    "RImageMenuItem{Chat,Exit,Home,Network,Preference,Profile}{Normal,Hover,Active,Disabled}",
    "RImageCard{00,01,02,03}{06..14}",
    "RImageCardShirtV{01..05}",
    "RImagePackShadow{01..36}",
    "RImageShuffling_{001..056}",
    "RImageNPC_{0..6}",
    "RImageFont{ArialBold16pt{A,B,C,D,E,F,G,H,I},Verdana5pt{A,B,C,D,E,F,G,H,I},Mistral24pt{A,B,C,D,E}}",
    "RImageLabel{Balance,CardShirt,Cost,EndedGames,EpLosesGames,EpWinsGames,FullName,LANClient,LANServer,LocalAddress,"
    "LocalPort,Login,LosesGames,Music,Password,Players,RemoteAddress,Sound,StartedGames,URLAPIRemoteWeb,WEBClient,"
    "WinsGames}_{RU,EN}",
    "RImageMessage{AlreadyMember,AuthError,AvatarDelete,EmptyLocalAddress,EmptyRemoteAddress,EmptyURLAPIRemoteWeb,"
    "ErrorLocalAddress,ErrorLocalPort,ErrorRemotePort,ExitLogout,ProfileDelete,ServerError,ServerErrorData,"
    "ServerUnavailable,SettingsTooLong}_{RU,EN}",
    "RImagePrompt{AvailableGamesA,CreatedGameA,CreatedGameB,LANClient,LANServer,Registration,SignUp,WebClient}_{RU,EN}",
    "RImageTitle{AvailableGamesA,Error,GameBreak,GameOverA,GameOwnerA,GameTypeA,Info,LoadGame,Network,NewGameA,"
    "Preference,Profile,RatingA,RegistrationA,RulesA,SignUpA,Warning}_{RU,EN}",
    "RMusicBg_{0,1}",
    "RSound{Call{A,B,C,D},GameOver{Lose,Win},Shuffling}",
};

/// Walks the chunks of a RIFF file that QSoundEffect can play: 16-bit PCM. Returns the seconds of sound, or 0.
double pcmSeconds(const QByteArray& file)
{
    const auto number = [&](qsizetype at, int size) {
        return size == 2 ? qFromLittleEndian<quint16>(file.constData() + at)
                         : qFromLittleEndian<quint32>(file.constData() + at);
    };
    if (!file.startsWith("RIFF") || file.mid(8, 4) != "WAVE" || number(4, 4) + 8 != quint32(file.size()))
        return 0;
    quint32 rate = 0;
    quint32 bytesPerSecond = 0;
    for (qsizetype at = 12; at + 8 <= file.size();) {
        const QByteArray kind = file.mid(at, 4);
        const quint32 size = number(at + 4, 4);
        if (at + 8 + size > quint32(file.size()))
            return 0;
        if (kind == "fmt ") {
            if (number(at + 8, 2) != 1 || number(at + 22, 2) != 16)
                return 0;
            rate = number(at + 12, 4);
            bytesPerSecond = number(at + 16, 4);
        } else if (kind == "data" && rate > 0) {
            return double(size) / bytesPerSecond;
        }
        at += 8 + size + size % 2;
    }
    return 0;
}

/// Walks the pages of an Ogg stream whose first packet opens Vorbis. Returns the seconds of sound, or 0.
double vorbisSeconds(const QByteArray& file)
{
    quint64 samples = 0;
    quint32 rate = 0;
    qsizetype at = 0;
    while (at + 27 <= file.size() && file.mid(at, 4) == "OggS") {
        const int segments = quint8(file[at + 26]);
        const qsizetype packet = at + 27 + segments;
        qsizetype body = 0;
        for (int segment = 0; segment < segments; ++segment)
            body += quint8(file[at + 27 + segment]);
        if (at == 0) {
            // The identification header: its kind, the version, the channels, then the rate.
            if (file.mid(packet, 7) != "\x01vorbis" || packet + 16 > file.size())
                return 0;
            rate = qFromLittleEndian<quint32>(file.constData() + packet + 12);
        }
        samples = qFromLittleEndian<quint64>(file.constData() + at + 6);
        at = packet + body;
    }
    return at == file.size() && rate > 0 ? double(samples) / rate : 0;
}

/// The characters that the bitmap fonts draw, in the order of their glyphs: ASCII, the signs of the Windows-1251
/// code page that the fonts have, and the Russian alphabet without Ё and ё, which are among the signs.
const QString CHARACTERS = [] {
    QString characters;
    for (char16_t character = u' '; character <= u'~'; ++character)
        characters += QChar(character);
    characters += u"„…€‰‹‘’“”•–—™›¤§Ё©«®°µ¶·ё№»";
    for (char16_t character = u'А'; character <= u'я'; ++character)
        characters += QChar(character);
    return characters;
}();

/// The share of light that a colour sends back, as the eye weighs it.
double luminance(QRgb colour)
{
    const auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

/// What a picture prints: the first row that is mostly opaque, and its luminance, each pixel weighed by its opacity.
struct Ink {
    int top = -1;
    double luminance = 0;
};

Ink inkOf(const QString& name)
{
    const QImage picture = CResources::image(name).convertToFormat(QImage::Format_ARGB32);
    Ink ink;
    double light = 0;
    double weight = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            light += luminance(pixel) * qAlpha(pixel);
            weight += qAlpha(pixel);
            if (ink.top < 0 && qAlpha(pixel) > 128)
                ink.top = y;
        }
    }
    ink.luminance = light / weight;
    return ink;
}

/// How dark each pixel of a card's top-left corner prints on white, 0 to 255; turned, as the opposite corner shows it.
QList<QList<int>> cornerOf(const QString& card, QSize size, bool turned)
{
    const QImage picture = CResources::image(card).convertToFormat(QImage::Format_ARGB32);
    QList<QList<int>> darkness(size.height(), QList<int>(size.width()));
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QRgb pixel = picture.pixel(turned ? size.width() - 1 - x : x, turned ? size.height() - 1 - y : y);
            darkness[y][x] = (255 - std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)})) * qAlpha(pixel) / 255;
        }
    }
    return darkness;
}

} // namespace

TEST(Resources, EveryNameThatTheGameAsksForIsThere)
{
    QStringList missing;
    qsizetype wanted = 0;
    for (const char* pattern : WANTED) {
        for (const QString& name : expanded(pattern)) {
            ++wanted;
            if (!CResources::contains(name))
                missing << name;
        }
    }
    EXPECT_EQ(wanted, 645);
    EXPECT_THAT(missing, testing::IsEmpty());
}

TEST(Resources, EveryPictureDecodesAndShowsSomething)
{
    for (const QString& name : namesLike("^RImage")) {
        const QImage picture = CResources::image(name).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_FALSE(picture.isNull()) << name;
        QImage plain = picture;
        plain.fill(picture.pixel(0, 0));
        EXPECT_TRUE(picture != plain) << name;
    }
}

TEST(Resources, EveryCaptionHasItsTwinInTheOtherLanguage)
{
    for (const QString& name : namesLike("_(RU|EN)$"))
        EXPECT_NO_THROW(CResources::path(name.chopped(2) + (name.endsWith("RU") ? "EN" : "RU"))) << name;
}

TEST(Resources, SoundsAreWholeAndLastAsLongAsTheirPlaceAsks)
{
    for (const QString& name : namesLike("^RSound")) {
        const double seconds = pcmSeconds(CResources::bytes(name));
        EXPECT_GT(seconds, 0) << name;
        if (name.startsWith("RSoundGameOver")) {
            EXPECT_GE(seconds, 2) << name;
            EXPECT_LE(seconds, 4) << name;
        }
    }
    for (const QString& name : namesLike("^RMusic"))
        EXPECT_GE(vorbisSeconds(CResources::bytes(name)), 90) << name;
}

TEST(Resources, CardsAndPortraitsHaveTheSizesThatTheViewsRelyOn)
{
    for (const QString& name : namesLike(R"(^RImageCard(ShirtV)?\d+$)")) {
        EXPECT_EQ(CResources::image(name).size(), QSize(180, 240)) << name;
        EXPECT_EQ(CResources::density(name), 3) << name;
    }
    for (const QString& name : namesLike(R"(^RImageNPC_\d$)"))
        EXPECT_EQ(CResources::image(name).size(), QSize(72, 92)) << name;
}

TEST(Resources, APressedButtonSinksBelowItsRestingPictureAndDarkens)
{
    for (const QString& pressed : namesLike(R"(^RImage(Button|MenuItem)\w+Active(_RU|_EN)?$)")) {
        const QString resting = QString(pressed).replace("Active", "Normal");
        EXPECT_EQ(CResources::image(pressed).size(), CResources::image(resting).size()) << pressed;
        const Ink down = inkOf(pressed);
        const Ink up = inkOf(resting);
        EXPECT_GT(down.top, up.top) << pressed;
        EXPECT_LT(down.luminance, up.luminance) << pressed;
    }
}

/// The trump lies under the stock with only its turned corner in sight, where a bare 6 reads as a 9 and a 9 as a 6.
TEST(Resources, ASixTurnedRoundDoesNotPassForANine)
{
    // The rank and the space under it, without the suit; the faces are 180 x 240.
    const QSize corner(45, 56);
    constexpr int MARGIN = 3;
    for (const char* suit : {"00", "01", "02", "03"}) {
        const auto six = cornerOf(QString("RImageCard") + suit + "06", corner, true);
        const auto nine = cornerOf(QString("RImageCard") + suit + "09", corner, false);
        // The glyphs are each other turned round but for some 45 pixels, at the best of small shifts; the mark under
        // the numeral must add plainly more than that.
        int fewest = corner.width() * corner.height();
        for (int dy = -MARGIN; dy <= MARGIN; ++dy) {
            for (int dx = -MARGIN; dx <= MARGIN; ++dx) {
                int differing = 0;
                for (int y = MARGIN; y < corner.height() - MARGIN; ++y) {
                    for (int x = MARGIN; x < corner.width() - MARGIN; ++x)
                        differing += std::abs(six[y - dy][x - dx] - nine[y][x]) > 100;
                }
                fewest = std::min(fewest, differing);
            }
        }
        EXPECT_GT(fewest, 90) << suit;
    }
}

/// The rating and the game's end write names in these colours on paper, where a pale name would not read.
TEST(Resources, NamesOnPaperStandOutFromIt)
{
    const double paper = luminance(qRgb(0xF3, 0xE9, 0xCF));
    for (const QString& strip : namesLike("^RImageFontMistral24pt")) {
        const double contrast = (paper + 0.05) / (inkOf(strip).luminance + 0.05);
        EXPECT_GT(contrast, 2.5) << strip;
    }
}

/// The server stores these texts as they are and splits them at the bars; a line feed would break a name plate.
TEST(Resources, NpcTextsAreOneLineInEachLanguage)
{
    const QJsonArray npcs = QJsonDocument::fromJson(CResources::bytes("RTextNPCs")).array();
    ASSERT_EQ(npcs.size(), 7);
    const QRegularExpression twoLanguages(R"(^ru\|[^|\n]+\|\|en\|[^|\n]+$)");
    QStringList names;
    for (const QJsonValue npc : npcs) {
        for (const QString key : {"name", "description"}) {
            const QString text = npc.toObject()[key].toString();
            EXPECT_TRUE(twoLanguages.match(text).hasMatch()) << text;
        }
        names << npc.toObject()["name"].toString();
    }
    names.removeDuplicates();
    EXPECT_EQ(names.size(), 7);
}

/// Each glyph table lists its cells in the order of the fonts' character table: code point, x, width, height.
TEST(Resources, GlyphTablesKeepTheLayoutOfTheirStrips)
{
    struct Layout {
        const char* name;
        int height, narrowest, widest, closest, farthest;
        bool blankLast;
    };
    for (const auto& font :
         {Layout{"RGlyphsArialBold16pt", 19, 4, 15, 3, 6, false}, Layout{"RGlyphsVerdana5pt", 15, 4, 17, 5, 7, false},
          Layout{"RGlyphsMistral24pt", 50, 8, 28, 3, 12, true}}) {
        const QStringList lines = QString::fromLatin1(CResources::bytes(font.name)).split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 186) << font.name;
        QList<QList<int>> cells;
        for (const QString& line : lines) {
            QList<int> cell;
            for (const QString& field : line.split(' '))
                cell << field.toInt();
            ASSERT_EQ(cell.size(), 4) << font.name;
            EXPECT_EQ(cell[3], font.height) << font.name << " " << line;
            EXPECT_GE(cell[2], font.narrowest) << font.name << " " << line;
            EXPECT_LE(cell[2], font.widest) << font.name << " " << line;
            cells << cell;
        }
        QString order;
        for (const QList<int>& cell : cells)
            order += QChar(cell[0]);
        EXPECT_EQ(font.blankLast ? order.back() + order.chopped(1) : order, CHARACTERS) << font.name;
        EXPECT_EQ(cells.front()[1], font.blankLast ? 6 : 0) << font.name;

        // The wide gaps leave room for the code page's characters that the table lacks.
        QString afterWideGaps;
        for (qsizetype at = 1; at < cells.size(); ++at) {
            const int gap = cells[at][1] - cells[at - 1][1] - cells[at - 1][2];
            if (gap < font.closest || gap > font.farthest) {
                afterWideGaps += QChar(cells[at][0]);
                EXPECT_TRUE(font.blankLast ? gap == 40 : gap >= 16 && gap <= 114) << font.name << " " << lines[at];
            }
        }
        EXPECT_EQ(afterWideGaps, font.blankLast ? u"„" : u"„€‹‘™›¤§«®°µ»А") << font.name;
    }
}

TEST(Resources, AMissingNameFailsLoudly)
{
    EXPECT_THAT([] { CResources::image("RImageNoSuchThing"); },
                testing::ThrowsMessage<std::out_of_range>(testing::HasSubstr("RImageNoSuchThing")));
}

TEST(Resources, PicturesDecodedAheadAreTheSameAsThoseDecodedWhenAsked)
{
    const QStringList names = {"RImageBackgroundA", "RImageLogoA_EN", "RImageFlashLightA"};
    QList<QImage> plain;
    for (const QString& name : names)
        plain << CResources::image(name);
    CResources::decodeAhead(names);
    CResources::decodeAhead(names); // asked twice, decoded once
    for (qsizetype at = 0; at < names.size(); ++at) {
        const QImage ahead = CResources::image(names[at]);
        EXPECT_EQ(ahead, plain[at]) << names[at];
        EXPECT_EQ(ahead.devicePixelRatio(), plain[at].devicePixelRatio()) << names[at];
    }
    // Taken over, not kept twice: the next one is decoded anew, and the same.
    EXPECT_EQ(CResources::image(names.front()), plain.front());
    EXPECT_THAT([] { CResources::decodeAhead({"RImageNoSuchThing"}); },
                testing::ThrowsMessage<std::out_of_range>(testing::HasSubstr("RImageNoSuchThing")));
}

TEST(Resources, ReleasedPagesLeaveTheProcessAndReadTheSameAgain)
{
    const QByteArray music = CResources::bytes("RMusicBg_1");
    const QByteArray copy(music.constData(), music.size());
    ASSERT_GT(residentPages(music.constData(), music.size()), music.size() / sysconf(_SC_PAGESIZE) / 2);

    CResources::releasePages();
    EXPECT_LE(residentPages(music.constData(), music.size()),
              2); // the partial pages at either end may share a page with other data

    EXPECT_EQ(CResources::bytes("RMusicBg_1"), copy);
    EXPECT_EQ(CResources::image("RImageFlashLightA").size(), QSize(80, 80));
}

} // namespace vesk
