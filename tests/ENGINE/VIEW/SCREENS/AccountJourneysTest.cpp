// The account screens in a whole application, against the real server.

#include "support/CFakeCamera.h"
#include "support/CFakeFileDialog.h"
#include "support/app/CAppTest.h"

#include <QDir>

namespace vesk {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

class AccountJourney : public CSignedInTest {
protected:
    /// As on another day: neither the sign-in key nor a cached picture is left.
    void restartAtSignIn()
    {
        // The clock and the folder are changed between stop() and start(), so that the new run
        // finds the key expired and the pictures gone. Two hours are well beyond the hour for
        // which a key signs in.
        app.stop();
        world.clock.advance(2h);
        QDir(app.dataFolder() + "/assets").removeRecursively();
        app.start();
        app.click("RImageButtonMainMenu");
        // The form does not have to be there right after the click, so callers can fill it in once
        // this returns.
        app.waitFor(app.screens().signUp);
    }

    void comeBackToProfile()
    {
        restartAtSignIn();
        app.signIn();
        app.choose(ID_MENUITEM_PROFILE);
    }

    // Samples a single point inside the avatar of the profile screen, so the answer means
    // something only while that screen is shown.
    bool avatarIsRed() { return app.user().colourAt({150, 210}) == Qt::red; }

    CFakeCamera camera;
    CFakeFileDialog files;
};

TEST_F(AccountJourney, ALoginBelongsToItsPassword)
{
    restartAtSignIn();
    app.signIn("anna", "wrong");
    // Compares addresses, so it must be this very screen object. The test stops here on a
    // mismatch, because the next lines fill in that form.
    ASSERT_EQ(&app.screen(), app.screens().registration);

    app.fill("RImageLabelLogin", "anna");
    app.fill("RImageLabelFullName", "Another Anna");
    app.press("RImageButtonRegistry");
    EXPECT_EQ(app.error(), "RImageMessageAlreadyMember");
    app.press("RImageButtonOk");

    app.press("RImageButtonLogin");
    // Blanks around the login are ignored, so this is the same user with the right password.
    app.signIn(" anna ");
    EXPECT_EQ(&app.screen(), app.screens().mainMenu);
}

TEST_F(AccountJourney, NameAndAvatarAreKeptByTheServerUntilTheAvatarIsDeleted)
{
    QTemporaryDir photos;
    // One plain colour is still recognisable from a single pixel after the picture has been scaled
    // and sent.
    QImage photo(300, 400, QImage::Format_RGB32);
    photo.fill(Qt::red);
    ASSERT_TRUE(photo.save(photos.filePath("me.png")));
    // Tags, Cyrillic, both kinds of quote and an ampersand must all come back from the server
    // unchanged.
    const QString name = "<i>Анна</i> 'К' & \"Co\"";

    app.choose(ID_MENUITEM_PROFILE);
    app.fill("RImageLabelFullName", name);
    app.click("RImageButtonAvatarLoad");
    // Answers the file dialog that the button before it opened.
    files.choose(photos.filePath("me.png"));
    app.click("RImageButtonProfileSave");
    // With the photo deleted here and the cached pictures removed by the restart, a red avatar can
    // come only from the server.
    photos.remove();

    comeBackToProfile();
    EXPECT_THAT(shownTexts(app.screen()), Contains(name));
    EXPECT_TRUE(avatarIsRed());

    app.press("RImageButtonInfo");
    // This screen draws the name as a picture named after its text, so it is looked up among the
    // pictures and not the texts.
    EXPECT_THAT(shownPictures(app.screen()), Contains(name));
    app.press("RImageButtonOk");

    app.click("RImageButtonAvatarDelete");
    app.click("RImageButtonYes");
    app.click("RImageButtonProfileSave");
    // A fresh sign-in again, to show that the server has dropped the avatar and not just the
    // screen.
    comeBackToProfile();
    EXPECT_EQ(app.screens().profile->avatar().imageSrc(), "");
    EXPECT_FALSE(avatarIsRed());
}

TEST_F(AccountJourney, ADeletedProfileCannotSignInAgain)
{
    app.choose(ID_MENUITEM_PROFILE);
    app.click("RImageButtonProfileDelete");
    app.press("RImageButtonYes");
    ASSERT_EQ(&app.screen(), app.screens().welcome);

    app.press("RImageButtonMainMenu");
    // The same login and password now lead to registration, as for a user the server has never
    // met.
    app.signIn();
    EXPECT_EQ(&app.screen(), app.screens().registration);
}

TEST_F(AccountJourney, TheRatingLeadsToAPlayersRecordAndBack)
{
    // An NPC is rated from its first game on.
    app.startGame();
    app.choose(ID_MENUITEM_HOME);
    app.press("RImageButtonMainMenu");

    app.press("RImageButtonRating");
    // The second row belongs to the NPC. The list shows the name in capitals, whereas the record
    // opened from it has "Zlata".
    const auto* row = findAll<CGameScreenRatingItem>(app.screen()).at(1);
    ASSERT_THAT(shownPictures(*row), Contains("ZLATA"));

    // Searching within the row finds the button of this player and not that of another.
    app.user().click(find<CSimpleButton>(*row));
    app.waitFor(app.screens().info);
    EXPECT_THAT(shownPictures(app.screen()), IsSupersetOf({"Zlata", "RImageNPCA", "1"}));

    app.press("RImageButtonOk");
    EXPECT_EQ(&app.screen(), app.screens().rating);
}

TEST_F(AccountJourney, EveryPlainScreenLeadsBackToTheMainMenu)
{
    const std::pair<QString, const CGameScreenObject*> items[] = {
        {"NewGame", app.screens().newGame}, {"Rules", app.screens().rules}, {"About", app.screens().about}};
    for (const auto& [item, screen] : items) {
        app.press("RImageButton" + item);
        ASSERT_EQ(&app.screen(), screen) << item;
        // The web button opens the browser but leaves the application on the About screen, so the
        // way back is the same as for the others.
        if (screen == app.screens().about)
            app.click("RImageButtonWWW");
        app.press("RImageButtonMainMenu");
    }
    EXPECT_THAT(world.browser.opened, testing::ElementsAre("https://vesk.example/"));
}

} // namespace
} // namespace vesk
