/*
 * Checks that saving the settings and the avatar cache replaces a link or a FIFO found in their
 * place and does not write through it. A round rebuilds two sibling folders in a temporary
 * directory, plants the obstacle, writes both files and reads them back through fresh objects. The
 * folder "elsewhere" is the witness: a new file there or a changed victim shows that a write has
 * left "vesk". The obstacle has to be planted after reset(), which deletes both folders.
 */
#include "ENGINE/CLIENT/CGameAvatarImageFactory.h"
#include "LIB/CCookie.h"
#include "LIB/CStringUtils.h"
#include "LIB/PictureJson.h"
#include "support/CFifo.h"
#include "support/CLogCapture.h"
#include "support/CManualClock.h"
#include "support/Testing.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

namespace vesk {
namespace {

const QString AVATAR = "NPC_0";

/// The client's files in a data folder "vesk", beside a folder "elsewhere" whose file no write of the game may reach.
class ClientFiles : public testing::Test {
protected:
    QString path(const QString& name) const { return root.filePath(name); }
    QByteArray contents(const QString& name) const
    {
        QFile file(path(name));
        // A file that can't be opened reads as empty, so a missing victim also fails the
        // comparison with "precious".
        return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
    }

    void reset() const
    {
        for (const QString folder : {"vesk", "elsewhere"}) {
            QDir(path(folder)).removeRecursively();
            QDir(root.path()).mkpath(folder + "/assets");
        }
        QFile victim(path("elsewhere/victim"));
        // A failing ASSERT returns from this helper alone; the test that called it runs on.
        ASSERT_TRUE(victim.open(QFile::WriteOnly));
        victim.write("precious");
    }

    /// Writes the settings and the cache file of the avatar, as the first start does.
    void writeBoth() const
    {
        CCookie cookie(path("vesk"));
        cookie.set("shirt", 3);
        cookie.flush();
        QImage red(10, 10, QImage::Format_ARGB32);
        // A new QImage has undefined pixels until it is filled.
        red.fill(Qt::red);
        CGameAvatarImageFactory(path("vesk")).restoreImage(AVATAR, toPictureJson(red));
    }

    /// Both files are regular and hold what was written, and nothing elsewhere has changed.
    void expectWrittenInPlace(const QString& name) const
    {
        QStringList elsewhere;
        // QDir::System adds FIFOs and dangling links to the listing, which QDir::Files alone
        // leaves out.
        for (QDirIterator entry(path("elsewhere"), QDir::Files | QDir::System, QDirIterator::Subdirectories);
             entry.hasNext();)
            elsewhere.append(entry.next());
        EXPECT_EQ(elsewhere, QStringList(path("elsewhere/victim"))) << name;
        EXPECT_EQ(contents("elsewhere/victim"), "precious") << name;
        for (const QString& written : {QString("vesk/cookies"), QString("vesk/assets"), cached})
            EXPECT_FALSE(QFileInfo(path(written)).isSymLink()) << name << ": " << written;
        EXPECT_EQ(CCookie(path("vesk")).cookie().integer("shirt"), 3) << name;
        EXPECT_EQ(QImage(path(cached)).size(), QSize(10, 10)) << name;
    }

    CManualClock clock;
    CLogCapture log;
    QTemporaryDir root;
    const QString cached = "vesk/assets/" + CStringUtils::md5(AVATAR) + ".png";
};

TEST_F(ClientFiles, AWriteReplacesALinkInsteadOfFollowingIt)
{
    // The link to "elsewhere/new" dangles, so a write through it would create that file. The last
    // link replaces a whole folder, and a write that followed it would leave the picture in
    // "elsewhere/assets".
    const std::pair<QString, QString> links[] = {
        {"vesk/cookies", "elsewhere/victim"},
        {"vesk/cookies", "elsewhere/new"},
        {cached, "elsewhere/victim"},
        {"vesk/assets", "elsewhere/assets"},
    };
    for (const auto& [name, target] : links) {
        reset();
        // Needed for "vesk/assets", which reset() has just made: no link can be created where a
        // folder stands.
        QDir(path(name)).removeRecursively();
        ASSERT_TRUE(QFile::link(path(target), path(name))) << name;
        writeBoth();
        expectWrittenInPlace(name);
    }
}

TEST_F(ClientFiles, AFifoIsNeverOpenedButTakenAsMissingAndReplaced)
{
    for (const QString& name : {QString("vesk/cookies"), cached}) {
        reset();
        const CFifo fifo(path(name));
        {
            const CCookie cookie(path("vesk"));
            EXPECT_EQ(cookie.cookie().toText(), "{}") << name;
            CGameAvatarImageFactory avatars(path("vesk"));
            avatars.getImage(AVATAR);
            clock.advance(1s);
            // The file that is no FIFO in this round is simply missing, so both readers must give
            // their empty result in both rounds.
            EXPECT_EQ(avatars.getImage(AVATAR), avatars.noImage()) << name;
        }
        EXPECT_FALSE(fifo.opened()) << name;
        EXPECT_TRUE(log.contains("FILE ERROR: " + path(name) + " is no regular file")) << name;
        writeBoth();
        EXPECT_FALSE(fifo.isThere()) << name;
        expectWrittenInPlace(name);
    }
}

} // namespace
} // namespace vesk
