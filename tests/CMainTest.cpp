/*
 * Tests when the game builds its halves and what the player sees when it cannot start. The first
 * two tests tie the start to the showing of the window or to the first frame, whichever comes
 * first, and let it happen once. The last one spoils the data folder in six ways before the start
 * and expects a window that names the cause and the path. Each way of spoiling returns a handle,
 * and what has to last during the start lasts as long as that.
 */
#include "PLATFORM/DATABASE/CDatabase.h"
#include "support/CFileSizeLimit.h"
#include "support/TestProcess.h"
#include "support/app/CAppTest.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QPushButton>

namespace vesk {
namespace {

TEST_F(CAppTest, BuildsItsHalvesAsSoonAsItsWindowIsShownWithoutWaitingForAFrame)
{
    app.create();
    // Gives a start that was queued too early the chance to show itself.
    QCoreApplication::processEvents();
    EXPECT_FALSE(app.started()) << "a window that is not shown waits for its first frame";

    app.stage().show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(app.started());
    app.stage().hide();
}

TEST_F(CAppTest, AWindowThatIsNeverShownStartsAtItsFirstFrameAndShowingItLaterBuildsNothingAgain)
{
    app.start();
    // The address tells whether the client is still the same object once the window has been
    // shown.
    const CClientState* const client = &app.client();
    app.stage().show();
    QCoreApplication::processEvents();
    EXPECT_EQ(&app.client(), client);
    EXPECT_EQ(app.screenName(), "GAME_SCREEN_WELCOME");
    app.stage().hide();
}

/// What keeps the database in a data folder from opening, for as long as the breakage lives.
using CBreakage = std::function<std::shared_ptr<void>(const QString& folder)>;

std::shared_ptr<void> rubbish(const QString& folder)
{
    QFile file(QDir(folder).filePath("dbVesk.db"));
    file.open(QFile::WriteOnly);
    // These bytes lack the header by which SQLite knows its files. The file itself is the whole
    // breakage, so there is nothing to hold and the handle is empty.
    file.write(QByteArray(4096, 'x'));
    return {};
}

std::shared_ptr<void> lockedDatabase(const QString& folder)
{
    struct CHolder {
        explicit CHolder(const QString& path)
            : db(path)
        {
            // The transaction has begun by now, as members are initialised before this body runs.
            // Writing inside it takes SQLite's write lock, which stays taken while the handle
            // lives.
            db.execute("CREATE TABLE other (a)");
        }
        CDatabase db;
        // Declared after the database, so that it begins once that is open and ends before that is
        // closed.
        SQLite::Transaction transaction = db.begin();
    };
    return std::make_shared<CHolder>(QDir(folder).filePath("dbVesk.db"));
}

/// A database of another version, larger than the disk has room for its copy.
std::shared_ptr<void> fullDisk(const QString& folder)
{
    {
        // Lives in a block of its own, so that the database is written and closed before the limit
        // is set up.
        CDatabase db(QDir(folder).filePath("dbVesk.db"));
        db.execute("CREATE TABLE config (name TEXT UNIQUE NOT NULL, value TEXT NOT NULL DEFAULT '', comment TEXT)");
        db.execute("INSERT INTO config (name, value) VALUES ('version', '4.2.1.1012')");
        db.execute("CREATE TABLE users (login TEXT)");
        // In hexadecimal the 100000 bytes become 200000 characters, well beyond the limit of 65536
        // bytes, so a full copy cannot be written.
        db.execute("INSERT INTO users VALUES (hex(randomblob(100000)))");
    }
    // Room for the log of the database and its index, whose file has 32 KiB from the first.
    return std::make_shared<CFileSizeLimit>(rlim_t{64} * 1024);
}

std::shared_ptr<void> noFolder(const QString& folder)
{
    // A plain file under the folder's name keeps the folder from being made again.
    QDir(folder).removeRecursively();
    QFile(folder).open(QFile::WriteOnly);
    // A shared_ptr runs its deleter for a null pointer too, so the file goes when the handle does.
    return std::shared_ptr<void>(nullptr, [folder](void*) { QFile::remove(folder); });
}

TEST_F(CAppTest, AStartThatFailsSaysWhyInTheUsersLanguageAndEndsWithFailureWhenThePlayerClosesTheWindow)
{
    const struct {
        const char* what;
        CBreakage breakage;
        const char* path; ///< in the data folder
        const char* english;
        const char* russian;
    } starts[] = {
        {"a folder in the database's place",
         [](const QString& folder) {
             QDir(folder).mkdir("dbVesk.db");
             return std::shared_ptr<void>();
         },
         "dbVesk.db", "no file but a folder, a link or a special file", "не файл, а папка, ссылка или особый файл"},
        {"a link in its place",
         [](const QString& folder) {
             QFile::link(QDir(folder).filePath("elsewhere.db"), QDir(folder).filePath("dbVesk.db"));
             return std::shared_ptr<void>();
         },
         "dbVesk.db", "no file but a folder, a link or a special file", "не файл, а папка, ссылка или особый файл"},
        {"a file that is no database", rubbish, "dbVesk.db", "This file is no database of the game",
         "Этот файл — не база данных игры"},
        {"a database that another program holds", lockedDatabase, "dbVesk.db", "Is Vesk running already?",
         "Может быть, «Веск» уже запущен?"},
        {"a database of another version whose copy cannot be written", fullDisk, "dbVesk-4.2.1.1012.db",
         "perhaps because the disk is full. Nothing has been deleted.", "возможно, диск заполнен. Ничего не удалено."},
        {"no data folder", noFolder, "", "this folder, and it could not be made",
         "в этой папке, но создать её не удалось"},
    };
    for (const auto& [what, breakage, path, english, russian] : starts) {
        for (const char* language : {"en", "ru"}) {
            CTestApp app(world);
            LANG::load(language);
            // Comes before the start, which has to meet the breakage. Being declared after the
            // application, it is undone first, so that a lock or limit is gone when the
            // application is taken down.
            const auto broken = breakage(app.dataFolder());
            app.start();
            // An assertion that ends the test, since the lines below use the window without asking
            // again whether it exists.
            ASSERT_TRUE(waitUntil([&] { return app.startFailure() && app.startFailure()->isVisible(); }))
                << what << " in " << language;

            const QString text = app.startFailure()->text();
            // Compared as a QString, because two plain character pointers would be compared by
            // address.
            EXPECT_TRUE(text.contains(language == QString("en") ? english : russian)) << what << ":\n" << text;
            EXPECT_TRUE(text.contains(QDir(app.dataFolder()).filePath(path).chopped(*path ? 0 : 1))) << what << ":\n"
                                                                                                     << text;
            // The explanation must stay up until the player has dealt with it; the end comes with
            // the click below.
            EXPECT_FALSE(app.hasQuit());

            app.startFailure()->findChild<QDialogButtonBox*>()->buttons().at(0)->click();
            EXPECT_EQ(app.exitStatus(), EXIT_FAILURE) << what;
        }
    }
}

} // namespace
} // namespace vesk
