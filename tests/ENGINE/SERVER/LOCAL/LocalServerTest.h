#pragma once

#include "support/CLogCapture.h"
#include "support/CManualClock.h"
#include "support/CSeededRandom.h"
#include "support/Testing.h"
#include "support/server/CTestDatabase.h"
#include "support/server/CTestPlayer.h"
#include "support/server/CTestServer.h"

#include <QTemporaryDir>

namespace vesk {

using Ask = CServerMessage;

/// A local server on a new database, with Ann and Bob registered.
class LocalServerTest : public testing::Test {
protected:
    /// Starts a new server on the same folder, and gives its answer to the first ping.
    CReply restart()
    {
        line.connect(server.emplace(line.receiver()));
        return line.ping(folder.path());
    }

    /// The whole of a table, for telling whether anything has changed.
    std::vector<CSqlRow> rows(const std::string& table) const { return data.db().select("SELECT * FROM " + table); }

    /// Makes the server's next statements of a kind, such as "UPDATE ON games", fail until repair() is called.
    void sabotage(const std::string& statements) const
    {
        data.db().execute("CREATE TRIGGER sabotage BEFORE " + statements +
                          " BEGIN SELECT RAISE(ABORT, 'sabotaged'); END");
    }
    void repair() const { data.db().execute("DROP TRIGGER sabotage"); }

    CManualClock clock;
    CSeededRandom random;
    CLogCapture log;
    QTemporaryDir folder;
    CServerLine line;
    std::optional<CTestServer> server;
    CReply pong = restart();
    CTestDatabase data{folder.path()};
    CTestPlayer ann{line, "ann"};
    CTestPlayer bob{line, "bob"};
};

/// "ok", or else the reason that a reply gives, with its error id if it has one.
inline QString outcome(const CReply& reply)
{
    if (reply.ok())
        return "ok";
    return reply.errorID() == 0 ? reply.errorMessage() : reply.errorMessage() + '/' + QString::number(reply.errorID());
}

} // namespace vesk
