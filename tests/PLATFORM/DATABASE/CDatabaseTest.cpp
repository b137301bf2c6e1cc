/*
 * Runs SQL against a fresh database file for each test, with a table whose one column is UNIQUE
 * and has no type, so SQLite keeps each value in the type it was bound with.
 */
#include "PLATFORM/DATABASE/CDatabase.h"

#include "support/CManualClock.h"
#include "support/Testing.h"

#include <QTemporaryDir>

namespace vesk {

class Database : public testing::Test {
protected:
    Database() { db.execute("CREATE TABLE t (v UNIQUE)"); }

    void add(const QVariant& value) { db.execute("INSERT INTO t VALUES (:v)", {{":v", value}}); }

    // The clock and the folder come before the database, so they exist when it opens and outlast
    // it.
    CManualClock clock;
    QTemporaryDir folder;
    CDatabase db{folder.filePath("данные.db")};
};

TEST_F(Database, TakesItsTimeFromTheClock)
{
    clock.advance(36h + 1999ms);
    // datetime() gives whole seconds: of the 1999 ms the last 999 are cut.
    EXPECT_EQ(db.select("SELECT datetime('now') AS now").at(0).time("now"), clock.now().addMSecs(-999));
}

TEST_F(Database, KeepsValuesWhole)
{
    const QString text = QString("'); DROP TABLE t; Веск") + QChar(0) + "🂡";
    // A null QString is still text; only the empty QVariant becomes NULL.
    for (const QVariant& value : {QVariant(text), QVariant(QString()), QVariant(), QVariant(-2.5), QVariant(7)})
        add(value);
    const auto rows = db.select("SELECT v, typeof(v) AS type FROM t ORDER BY rowid");
    EXPECT_EQ(rows.at(0).text("v"), text);
    EXPECT_EQ(rows.at(1).text("type"), "text");
    EXPECT_EQ(rows.at(2).text("type"), "null");
    EXPECT_EQ(rows.at(3).real("v"), -2.5);
    EXPECT_EQ(rows.at(4).text("type"), "integer");
}

TEST_F(Database, AFailureRollsBackAndLeavesTheStatementUsable)
{
    const auto addTwice = [this] {
        const auto transaction = db.begin();
        add(1);
        add(1);
    };
    EXPECT_THROW(addTwice(), CDatabaseError);
    // Without a value for :v this must fail, not reuse the one that add() bound before.
    EXPECT_THROW(db.execute("INSERT INTO t VALUES (:v)"), CDatabaseError);
    add(2);
    EXPECT_EQ(db.select("SELECT v FROM t").size(), 1);
}

} // namespace vesk
