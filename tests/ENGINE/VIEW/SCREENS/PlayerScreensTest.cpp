/*
 * Exercises the rating, info and profile screens with made-up players, pictures and costs. Rating
 * and info are filled through setters and judged by the pictures they draw, where names and
 * numbers are pictures of text. The profile screen gets its avatar from a fake camera or a fake
 * file dialog: a test first asks the screen to load one and then lets the fake answer. Picture
 * files are written to a temporary folder, and single pixels of the drawn screen tell whether they
 * arrived.
 */
#include "ENGINE/VIEW/SCREENS/CGameScreenInfo.h"
#include "ENGINE/VIEW/SCREENS/CGameScreenProfile.h"
#include "ENGINE/VIEW/SCREENS/CGameScreenRating.h"
#include "ENGINE/VIEW/SCREENS/CScreenTest.h"
#include "support/CFakeCamera.h"
#include "support/CFakeFileDialog.h"

#include <QBuffer>

namespace vesk {
namespace {

CGameUserEntity playerNamed(const QString& name)
{
    CGameUserEntity player;
    player.name = name;
    return player;
}

class RatingScreen : public CScreenTest<CGameScreenRating> {
protected:
    // Rows exist without players too: with three players set, row 3 is an empty one.
    const CNode& row(int index) const { return *findAll<CGameScreenRatingItem>(*screen).at(index); }

    /// Of the picture in a row whose text begins with `beginning`; null when there is none.
    QRectF placeOf(int index, const QString& beginning) const
    {
        for (const auto* node : findAll<CPictureNode>(row(index))) {
            // The place is given in the coordinates of the row, so that the edges of different
            // pictures in it can be compared.
            if (node->picture().name().startsWith(beginning))
                return node->mapRectToParent(node->bounds());
        }
        return {};
    }
};

TEST_F(RatingScreen, FillsEachRowWithANameAndALeaderThatEndsInOnePlace)
{
    // One name in two languages, one far too long and one empty. The row after them stays free.
    screen->setPlayers({playerNamed("ru|Анна||en|Ann"), playerNamed(QString(5000, u'w')), playerNamed("")});

    // The free row has a leader over its whole width, which serves as the measure for the left and
    // right edges of the others.
    const QRectF fullLeader = placeOf(3, ".");
    EXPECT_EQ(fullLeader.width(), 332);
    EXPECT_THAT(findShown<CSimpleButton>(row(3)), IsEmpty());

    const QRectF name = placeOf(0, "ANN");
    // The leader may consist of a part with dots and a part that begins with a space. If either is
    // not there its rectangle is null, and uniting leaves the other as it is.
    const QRectF leader = placeOf(0, ".").united(placeOf(0, " "));
    EXPECT_EQ(name.left(), fullLeader.left());
    EXPECT_EQ(leader.right(), fullLeader.right());
    EXPECT_THAT(leader.left() - name.right(), testing::AllOf(testing::Ge(0), testing::Lt(9)));

    const qreal letter = CFont::bprintf(CFontMistral24pt::FONTNAME, "W").width();
    // The name is cut after a whole letter, at the last one that fits into 325. If a letter were
    // 20 wide, 16 of them would fit and take 320.
    EXPECT_EQ(placeOf(1, "W").width(), std::floor(325 / letter) * letter);
    EXPECT_THAT(shownPictures(row(2)), Contains("«ANONIMOUS»"));
}

TEST_F(RatingScreen, HoldsTheChosenPlayerFromBeforeTheReportUntilTheNextPress)
{
    screen->setPlayers({playerNamed("A"), playerNamed("B"), playerNamed("C")});
    QStringList heard;
    // The choice is read inside the handler, so it must already be in place when the signal comes,
    // not just after the click.
    QObject::connect(screen, &CComponent::changed,
                     [&] { heard.append(screen->selectedPlayer().value_or(CGameUserEntity()).name); });

    user.click(find<CSimpleButton>(row(2)));
    // Emptying the list must not lose the chosen player, who is still there when the next press is
    // reported.
    screen->setPlayers({});
    press("MainMenu");
    EXPECT_THAT(reports(), ElementsAre(EVENT_PLAYER_INFO, EVENT_MAIN_MENU));
    EXPECT_THAT(heard, ElementsAre("C", "C"));
}

class InfoScreen : public CScreenTest<CGameScreenInfo> {
protected:
    QString counter(const QString& label) const
    {
        // The label is drawn first and the number last.
        return shownPictures(*find<CLabelledNumber>(*screen, "RImageLabel" + label + "Games")).last();
    }
};

TEST_F(InfoScreen, SumsEachCounterOverTheGameTypes)
{
    CGameUserEntity npc = playerNamed("ru|Боцман||en|Bosun");
    npc.type = CGamePlayer::PLAYER_NPC;
    // Each inner list holds the seven counters of one game type, and the screen adds them up by
    // position: 1 and 10 give the 11 games started. The fifth pair, 5 and 50, is not among the
    // totals checked.
    npc.stats = {{1, 2, 3, 4, 5, 6, 7}, {10, 20, 30, 40, 50, 60, 70}};
    screen->setPlayer(npc);
    // Setting no player must leave the one before on show, so all the checks that follow still
    // expect the bosun.
    screen->setPlayer(std::nullopt);

    const std::pair<const char*, const char*> totals[] = {{"Started", "11"}, {"Ended", "22"},  {"Wins", "33"},
                                                          {"Loses", "44"},   {"EpWins", "66"}, {"EpLoses", "77"}};
    for (const auto& [label, total] : totals)
        EXPECT_EQ(counter(label), total) << label;
    EXPECT_THAT(pictures(), Contains("Bosun"));
    EXPECT_TRUE(find<CGameAvatarView>(*screen)->npc());

    // A player without any statistics shows zeros and not the sums of the one before, and the long
    // name must not stretch the screen.
    screen->setPlayer(playerNamed(QString(5000, u'Ш')));
    EXPECT_EQ(counter("Started"), "0");
    EXPECT_FALSE(find<CGameAvatarView>(*screen)->npc());
    EXPECT_EQ(screen->bounds(), AREA);
}

class ProfileScreen : public CScreenTest<CGameScreenProfile> {
protected:
    // The ending of the name chooses the format in which the picture is written.
    QString pictureFile(const QString& name) const
    {
        QImage picture(300, 400, QImage::Format_RGB32);
        picture.fill(Qt::red);
        EXPECT_TRUE(picture.save(folder.filePath(name)));
        return folder.filePath(name);
    }

    // Works only while no camera is present, since the screen turns to the camera first. The load
    // has to be started before the dialog can be answered.
    void chooseFile(const QString& path)
    {
        screen->doLoadAvatar();
        files.choose(path);
    }

    bool canSave() const { return button("ProfileSave")->enabled(); }
    // Compares one pixel inside the avatar with pure red, without tolerance, which suits pictures
    // stored without loss.
    bool showsRed() { return user.colourAt({150, 210}) == Qt::red; }

    CFakeCamera camera;
    CFakeFileDialog files;
};

TEST_F(ProfileScreen, OffersSaveWhileSomethingDiffers)
{
    screen->setUserName("Ann");
    EXPECT_FALSE(canSave());
    user.fill(field("FullName"), " Bob ");
    EXPECT_TRUE(canSave());
    user.fill(field("FullName"), "Ann");
    EXPECT_FALSE(canSave());

    // The name is back to the stored one, so the picture alone must keep saving possible. Once
    // saved, choosing the same file again is no difference.
    const QString file = pictureFile("a.png");
    chooseFile(file);
    user.fill(field("FullName"), "Ann");
    press("ProfileSave");
    EXPECT_THAT(reports(), ElementsAre(EVENT_PROFILE_SAVE));
    EXPECT_FALSE(canSave());

    chooseFile(file);
    EXPECT_FALSE(canSave());
}

TEST_F(ProfileScreen, ShowsAChosenFileAtOnceAndThePlaceholderForWhatIsNoPicture)
{
    for (const char* name : {"a.jpg", "a.png", "a.bmp"}) {
        const QString file = pictureFile(name);
        chooseFile(file);
        // For a file that could be read, more data follows its path after a separator. For the
        // text file below, the path stands alone.
        EXPECT_TRUE(screen->avatar().imageFullSrc().startsWith(file + "||{")) << name;
    }
    EXPECT_TRUE(showsRed());

    QFile text(folder.filePath("notes.png"));
    // Unbuffered, because the screen reads the file while it is still open here, and the text must
    // have reached it by then.
    ASSERT_TRUE(text.open(QFile::WriteOnly | QFile::Unbuffered));
    text.write("no picture");
    chooseFile(text.fileName());
    EXPECT_FALSE(showsRed());
    EXPECT_EQ(screen->avatar().imageFullSrc(), text.fileName());
}

TEST_F(ProfileScreen, TurnsAPhotoUprightByItsOrientationTag)
{
    // As a camera stores a portrait: lying on its side, red on the left, with a tag that says to turn it clockwise.
    QImage lying(400, 300, QImage::Format_RGB32);
    lying.fill(Qt::blue);
    // Colours the left half of every line. A pixel in this format is one QRgb, so 200 of them are
    // half of the 400.
    for (int y = 0; y < 300; ++y)
        std::fill_n(reinterpret_cast<QRgb*>(lying.scanLine(y)), 200, qRgb(255, 0, 0));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    ASSERT_TRUE(buffer.open(QBuffer::WriteOnly) && lying.save(&buffer, "JPEG", 95));
    const QByteArray exif = QByteArray::fromHex("ffe10022"                 // a segment of 34 bytes
                                                "457869660000"             // "Exif"
                                                "4d4d002a00000008"         // big-endian, the entries follow
                                                "0001"                     // one entry:
                                                "011200030000000100060000" // orientation 6
                                                "00000000");
    ASSERT_TRUE(jpeg.startsWith("\xff\xd8\xff\xe0"));
    // The segment starts after the two bytes of the file's start mark. Its own mark takes two
    // more, and the length that follows counts its own two bytes, so a length of 16 puts the end
    // at 20. The casts keep bytes above 127 from turning negative.
    const int afterJfif = 4 + ((uchar(jpeg[4]) << 8) | uchar(jpeg[5]));
    jpeg.insert(afterJfif, exif);

    QFile file(folder.filePath("portrait.jpg"));
    ASSERT_TRUE(file.open(QFile::WriteOnly) && file.write(jpeg) == jpeg.size());
    // Closing writes out what is still buffered before the screen reads the file.
    file.close();
    chooseFile(file.fileName());

    // JPEG changes colours slightly, so these allow some distance from pure red and blue.
    const auto isRed = [](QColor colour) { return colour.red() > 200 && colour.blue() < 80; };
    const auto isBlue = [](QColor colour) { return colour.blue() > 200 && colour.red() < 80; };
    // Two points side by side must share a colour, and the one further down must differ. This
    // holds only if the halves lie one above the other, with the red one on top.
    EXPECT_TRUE(isRed(user.colourAt({140, 185}))) << "top";
    EXPECT_TRUE(isRed(user.colourAt({160, 185}))) << "top";
    EXPECT_TRUE(isBlue(user.colourAt({140, 235}))) << "bottom";
}

TEST_F(ProfileScreen, AsksTheCameraFirstAndFallsBackToTheFileDialog)
{
    camera.present = true;
    screen->doLoadAvatar();
    // An empty path means that the camera was closed without a photo. Nothing changes, and the
    // file dialog must not open either, as the empty request list further down shows.
    camera.finish("");
    EXPECT_FALSE(canSave());

    screen->doLoadAvatar();
    camera.finish(pictureFile("photo.png"));
    EXPECT_TRUE(showsRed());
    EXPECT_THAT(files.requests, IsEmpty());

    screen->doLoadAvatar();
    // No value at all, unlike an empty path, means that the camera could not serve, and only this
    // brings up the file dialog.
    camera.finish(std::nullopt);
    ASSERT_EQ(files.requests.size(), 1);
    EXPECT_EQ(files.requests[0].title, "Select avatar.");
    EXPECT_THAT(files.requests[0].patterns, ElementsAre("*.jpg", "*.png", "*.gif", "*.bmp"));
}

TEST_F(ProfileScreen, DeletesOnlyAfterYes)
{
    EXPECT_FALSE(button("AvatarDelete")->enabled());
    chooseFile(pictureFile("a.png"));
    press("ProfileSave");
    // Discards the save event, so that the later check for no reports sees only what the deletions
    // do.
    reports();

    for (const char* deletion : {"AvatarDelete", "ProfileDelete"}) {
        press(deletion);
        EXPECT_THAT(pictures(), Contains(QString("RImageMessage%1_EN").arg(deletion)));
        // While the question is open the rest of the screen must not react: this press would
        // otherwise turn up among the reports.
        press("MainMenu");
        press("No");
    }
    EXPECT_TRUE(showsRed());

    // Deleting the avatar only empties it on the screen and leaves the change to be saved, so
    // nothing is reported. Deleting the profile is reported as soon as it is confirmed.
    press("AvatarDelete");
    press("Yes");
    EXPECT_EQ(screen->avatar().imageFullSrc(), "");
    EXPECT_FALSE(button("AvatarDelete")->enabled());
    EXPECT_TRUE(canSave());
    EXPECT_THAT(reports(), IsEmpty());

    press("ProfileDelete");
    press("Yes");
    EXPECT_THAT(reports(), ElementsAre(EVENT_PROFILE_DELETE));
}

TEST_F(ProfileScreen, LetsAStoredAvatarBeDeletedThoughNoPictureArrives)
{
    // The source is set while the screen is hidden, since showing it brings the buttons up to
    // date. A source is enough for the delete button, whether or not a picture can be loaded from
    // it.
    screen->hide();
    screen->avatar().setImageSrc("/gone.png");
    screen->show();
    EXPECT_TRUE(button("AvatarDelete")->enabled());
}

TEST_F(ProfileScreen, ShowsTheBalanceOnlyWhereGamesCostSomething)
{
    screen->setUserBalance(75);
    // The balance needs a game with a cost, and the button to top it up needs an address as well.
    const std::tuple<int, QString, bool, bool> cases[] = {
        {0, "https://bank.example/", false, false}, {5, "", true, false}, {5, "https://bank.example/", true, true}};
    for (const auto& [cost, url, line, topUp] : cases) {
        // The costs change between hiding and showing, as the screen takes them over when it is
        // shown. A price on one variant out of four is enough.
        screen->hide();
        setCosts({0, 0, 0, cost});
        costs.setBalanceURL(url);
        screen->show();
        EXPECT_EQ(pictures().contains("75"), line) << cost << url;
        EXPECT_EQ(button("Balance")->visible(), topUp) << cost << url;
    }
}

} // namespace
} // namespace vesk
