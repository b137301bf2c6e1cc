/*
 * Checks how the local server opens, keeps, discards or refuses the database file in the folder
 * that a ping names. The fixture supplies a server with its folder, clock, log and users, and a
 * second connection to the same database, through which the tests damage or inspect it behind the
 * server's back. After the damage a test either restarts the server and compares its pong, or
 * pings a new server that must end the application. Later steps build on what earlier ones left in
 * the database and the log, so their order matters.
 */
#include "ENGINE/MODEL/Lists.h"
#include "ENGINE/SERVER/LOCAL/LocalServerTest.h"
#include "LIB/PictureJson.h"
#include "support/CFifo.h"
#include "support/CFileSizeLimit.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

namespace vesk {

class Store : public LocalServerTest {
protected:
    /// Pings a new server, which must not answer, and gives the status with which the application then ends.
    int exitStatusAfterPing(const QString& path)
    {
        line.connect(server.emplace(line.receiver()));
        line.post({Ask::MSG_PING, CTypeMessage::MSG_TYPE_STRING, path});
        EXPECT_FALSE(line.hasReply());
        // Zero after one second means that the server did not end the application, so callers must
        // compare the status with EXIT_FAILURE.
        QTimer giveUp;
        giveUp.callOnTimeout([] { QCoreApplication::exit(0); });
        giveUp.start(1s);
        return QCoreApplication::exec();
    }

    int countUsers() const { return data.number("SELECT count(*) AS n FROM users"); }
};

TEST_F(Store, OnlyTheFirstPingOpensItAndBringsThePortraits)
{
    const QStringList avatars = pong.list(LIST_SEPARATOR);
    ASSERT_EQ(avatars.size(), 7);
    for (int i = 0; i < avatars.size(); ++i) {
        EXPECT_EQ(avatars[i].section("||", 0, 0), "NPC_" + QString::number(i));
        // The section from 1 on has no end, so a picture text that contains the separator itself
        // stays whole.
        EXPECT_FALSE(fromPictureJson(avatars[i].section("||", 1)).isNull());
    }

    const QTemporaryDir other;
    EXPECT_EQ(line.ping(other.path()).message.text(), R"({"result":null,"errorMessage":"","errorID":0})");
    EXPECT_TRUE(QDir(other.path()).isEmpty());
}

TEST_F(Store, APeerCannotOpenItAndNothingIsServedWhileItIsClosed)
{
    const QTemporaryDir other;
    // A remote client gets its pong too, but the path it names opens no store. Requests that need
    // one then fail, while the costs are still answered.
    line.connect(server.emplace(line.receiver(), CGameServerModelLocal::CLIENT_REMOTE));
    EXPECT_EQ(line.ping(other.path()).message.msgID, CClientMessage::MSG_PONG);
    EXPECT_TRUE(QDir(other.path()).isEmpty());

    EXPECT_EQ(outcome(ann.ask(Ask::MSG_SIGNUP, {{"login", "ann"}, {"password", "x"}})), "LANG_SERVER_ERROR/34");
    EXPECT_EQ(outcome(ann.ask(Ask::MSG_RATING_LIST)), "/40");
    EXPECT_EQ(ann.ask(Ask::MSG_COST_GAMES).text(),
              R"({"costs":"0|0|0|0","balanceURL":"","timestamp":"Sat Mar 7 12:00:00 2026 UTC"})");
}

TEST_F(Store, KeepsADatabaseOfThisVersionAndDiscardsAnyOtherAfterCopyingIt)
{
    // The restart adds the deleted NPC back, so the pong matches the first one and the count is
    // nine again: seven NPCs and two users.
    data.db().execute("DELETE FROM users WHERE id = :uid", {{":uid", data.npcID(2)}});
    EXPECT_EQ(restart().text(), pong.text());
    EXPECT_EQ(countUsers(), 9);

    EXPECT_THAT(log.lines(), testing::IsEmpty());
    EXPECT_THAT(QDir(folder.path()).entryList({"dbVesk-*"}), testing::IsEmpty());

    const QString all = "config, users, games, gameplayers, gamerating, npc, messages";
    // The cases run one after another on the same database, so from the second on each meets the
    // fresh one that the case before it left. The second copy without a version therefore finds
    // dbVesk-none.db taken, and mid(8) cuts "config, " from the list because that table is already
    // gone.
    const struct {
        const char* ageing;
        const char* version;
        QString dropped;
        const char* copy;
    } ageings[] = {
        {"UPDATE config SET value = '4.2.1.1012'", "4.2.1.1012", all, "dbVesk-4.2.1.1012.db"},
        {"DELETE FROM config", "none", all, "dbVesk-none.db"},
        // No copy is written over, not even one that names no version.
        {"DROP TABLE config", "none", all.mid(8), "dbVesk-none-2.db"},
        // The version comes from the file: it must not lead the copy out of the folder.
        {"UPDATE config SET value = '../../4.2'", "../../4.2", all, "dbVesk-unknown.db"},
    };
    for (const auto& [ageing, version, dropped, copy] : ageings) {
        data.db().execute(ageing);
        const int users = countUsers();
        // What the test's own connection wrote is still in the log of the database, not in its file.
        ASSERT_GT(QFileInfo(folder.filePath(QString(CLocalStore::FILE_NAME) + "-wal")).size(), 0);
        EXPECT_EQ(restart().text(), pong.text());
        EXPECT_EQ(countUsers(), 7) << ageing;
        const QString path = folder.filePath(copy);
        EXPECT_EQ(log.lines().value(log.lines().size() - 1),
                  QString("DATABASE DISCARDED: its version is %1, the game's 4.2.1.1013; dropped %2; its copy is %3")
                      .arg(version, dropped, path));

        // Qt reports the current user's rights beside the owner's, hence both pairs of flags;
        // group and others must have none.
        EXPECT_EQ(QFile::permissions(path), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
        CDatabase kept(path);
        // The count was taken before the restart: nine in the first case, then eight, the NPCs and
        // ann. It matches only if the copy also holds what was still in the write-ahead log.
        EXPECT_EQ(kept.select("SELECT login FROM users").size(), users) << ageing;
        EXPECT_TRUE(kept.selectFirst("SELECT 1 FROM users WHERE login = 'ann'")) << ageing;
        // Signs ann up in the fresh database, so that the next copy has her to find.
        const CTestPlayer user(line, "ann");
    }
}

TEST_F(Store, KeepsADatabaseOfAnotherVersionAsItIsWhenItsCopyCannotBeWritten)
{
    data.db().execute("UPDATE config SET value = '4.2.1.1012'");
    {
        // No file may grow past 16 KiB in this block, which makes the copy fail as on a full disk.
        const CFileSizeLimit fullDisk(rlim_t{16} * 1024);
        EXPECT_EQ(exitStatusAfterPing(folder.path()), EXIT_FAILURE);
    }
    EXPECT_EQ(countUsers(), 9);
    EXPECT_EQ(data.db().select("SELECT value FROM config").at(0).text("value"), "4.2.1.1012");
    EXPECT_THAT(QDir(folder.path()).entryList({"dbVesk-*"}), testing::IsEmpty());
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines()[0].startsWith(
        "DATABASE KEPT: its version is 4.2.1.1012, the game's 4.2.1.1013, and its copy could not be made: "))
        << log.lines()[0];
}

TEST_F(Store, StartsWithoutAnNpcThatCannotBeAddedBackAndSaysWhy)
{
    // The NPC's row in users stays, so adding it again breaks the unique login; the other six
    // still come.
    data.db().execute("DELETE FROM npc WHERE uid = :uid", {{":uid", data.npcID(2)}});
    EXPECT_EQ(restart().list(LIST_SEPARATOR).size(), 6);
    EXPECT_THAT(log.lines(), testing::ElementsAre("UNIQUE constraint failed: users.login"));
}

TEST_F(Store, SendsNoPortraitsWhenItCannotReadEveryNPC)
{
    data.db().execute("INSERT INTO gamerating (uid, time_last_played) VALUES (:uid, datetime('now'))",
                      {{":uid", data.npcID(3)}});
    data.db().execute("ALTER TABLE gamerating DROP COLUMN rating");
    EXPECT_EQ(restart().message.text(), R"({"result":null,"errorMessage":"","errorID":0})");
}

TEST_F(Store, EndsTheApplicationAndLosesNothingWhenTheVersionCannotBeRead)
{
    {
        // The open transaction of the test's connection keeps the server from reading the version.
        // It ends with the block, before the table is altered.
        const auto lock = data.db().begin();
        EXPECT_EQ(exitStatusAfterPing(folder.path()), EXIT_FAILURE);
    }
    data.db().execute("ALTER TABLE config RENAME value TO damaged");
    EXPECT_EQ(exitStatusAfterPing(folder.path()), EXIT_FAILURE);

    EXPECT_THAT(log.lines(), testing::ElementsAre("database is locked", "no such column: value"));
    EXPECT_EQ(countUsers(), 9);
}

TEST_F(Store, LeavesAFileThatIsNoDatabaseAlone)
{
    const QTemporaryDir other;
    const QByteArray rubbish(4096, 'x');
    QFile file(other.filePath(CLocalStore::FILE_NAME));
    ASSERT_TRUE(file.open(QFile::ReadWrite | QFile::Unbuffered));
    file.write(rubbish);

    EXPECT_EQ(exitStatusAfterPing(other.path()), EXIT_FAILURE);
    file.seek(0);
    EXPECT_EQ(file.readAll(), rubbish);
}

TEST_F(Store, LeavesAFifoOrALinkInItsPlaceAlone)
{
    const QTemporaryDir other;
    const QString path = other.filePath(CLocalStore::FILE_NAME);
    {
        const CFifo fifo(path);
        EXPECT_EQ(exitStatusAfterPing(other.path()), EXIT_FAILURE);
        // Opening a FIFO can block until its other end is opened, so the server has to refuse it
        // by its type beforehand.
        EXPECT_FALSE(fifo.opened());
        EXPECT_TRUE(fifo.isThere());
    }
    // QFile::link does not overwrite, so the path must be free. The link leads to a real database,
    // which shows that the link itself is refused and not its target.
    QFile::remove(path);
    ASSERT_TRUE(QFile::link(folder.filePath(CLocalStore::FILE_NAME), path));
    EXPECT_EQ(exitStatusAfterPing(other.path()), EXIT_FAILURE);
    EXPECT_TRUE(QFileInfo(path).isSymLink());

    const QString refusal = "SECURITY ERROR: " + path + " is no regular file: Permission denied";
    EXPECT_THAT(log.lines(), testing::ElementsAre(refusal, refusal));
}

TEST_F(Store, AbandonedGamesGoAfterAnHourAndTakeOldChatLinesWithThem)
{
    const int againstNPCs = ann.startGame(0, 1);
    ann.ask(Ask::MSG_CHAT_MESSAGE, {{"gameID", 0}, {"msg", "old"}});
    clock.advance(24h);
    const int shared = ann.startGame(0, 0, {&bob});
    ann.ask(Ask::MSG_CHAT_MESSAGE, {{"gameID", 0}, {"msg", "new"}});

    // Exactly one hour after it began the shared game is still there, and the old line, by now 25
    // hours old, stays with it.
    clock.advance(1h);
    ann.ask(Ask::MSG_LIST_SAVING_GAMES);
    EXPECT_EQ(ann.snapshot(shared).gameID(), shared);
    EXPECT_EQ(rows("messages").size(), 2);

    // One second more, and the next request removes the shared game and the old line. The game
    // against an NPC is older but stays, with its two players, and so does the new line.
    clock.advance(1s);
    ann.ask(Ask::MSG_LIST_SAVING_GAMES);
    EXPECT_EQ(ann.snapshot(againstNPCs).gameID(), againstNPCs);
    EXPECT_EQ(rows("games").size(), 1);
    EXPECT_EQ(rows("gameplayers").size(), 2);
    EXPECT_EQ(rows("messages").size(), 1);
}

} // namespace vesk
