#pragma once

#include "PLATFORM/DATABASE/CSqlRow.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <unordered_map>
#include <vector>

namespace vesk {

/// What every operation of a database throws when it fails.
using CDatabaseError = SQLite::Exception;

/// A connection to an SQLite file, whose "now" is CClock's. Each statement is prepared once, and none is left running
/// between two calls.
class CDatabase {
public:
    struct Parameter {
        const char* name; ///< with its colon
        QVariant value;   ///< a number or a text; QVariant() is NULL
    };
    using Parameters = std::initializer_list<Parameter>;

    /// Creates the file if it is missing, and refuses a link in its place.
    explicit CDatabase(const QString& path);

    /// The number of rows that it changed.
    int execute(const std::string& sql, Parameters parameters = {});

    /// The id of the new row.
    int insert(const std::string& sql, Parameters parameters = {});

    std::vector<CSqlRow> select(const std::string& sql, Parameters parameters = {});
    std::optional<CSqlRow> selectFirst(const std::string& sql, Parameters parameters = {});

    /// Writes the whole database as it was last committed, with what its log holds, to a new file that its owner alone
    /// may read. A name that is taken is never written; a copy that fails is removed again.
    /// Throws std::system_error when the file cannot be made, CDatabaseError when the copy fails.
    void copyTo(const QString& path);

    /// Rolls back unless it is committed. It takes the write lock at once: another process may share the file, and
    /// SQLite cannot wait for a lock that a reader asks for later.
    [[nodiscard]] SQLite::Transaction begin()
    {
        return SQLite::Transaction(_db, SQLite::TransactionBehavior::IMMEDIATE);
    }

private:
    SQLite::Statement& prepare(const std::string& sql);

    SQLite::Database _db;
    std::unordered_map<std::string, SQLite::Statement> _statements;
};

/// Does `work` whose failure must not stop the caller: a database error is only logged.
void logDatabaseError(const std::function<void()>& work);

} // namespace vesk
