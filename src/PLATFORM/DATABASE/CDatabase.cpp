/*
 * execute, insert and selectFirst all go through select, which takes a statement from the cache,
 * binds its parameters, steps it to the end and resets it. Rows are copied out on the way, so they
 * outlive the reset. execute and insert then ask the connection about its latest change, so no
 * other statement may run on it in between. copyTo leaves that connection alone and opens two of
 * its own.
 */
#include "PLATFORM/DATABASE/CDatabase.h"

#include "PLATFORM/DATABASE/ClockVfs.h"
#include "PLATFORM/Log.h"

#include <QFile>
#include <QScopeGuard>

#include <SQLiteCpp/Backup.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace vesk {

namespace {

constexpr int BUSY_TIMEOUT_MS = 2000;

// Anything but NULL, a text or a double is bound as an integer: true becomes 1, and a value that
// does not convert becomes 0.
void bind(SQLite::Statement& statement, const CDatabase::Parameter& parameter)
{
    const auto& [name, value] = parameter;
    if (value.isNull())
        statement.bind(name);
    else if (value.typeId() == QMetaType::QString)
        statement.bind(name, value.toString().toStdString());
    else if (value.typeId() == QMetaType::Double)
        statement.bind(name, value.toDouble());
    else
        statement.bind(name, static_cast<std::int64_t>(value.toLongLong()));
}

QVariant readValue(const SQLite::Column& column)
{
    if (column.isNull())
        return {};
    if (column.isInteger())
        return static_cast<qint64>(column.getInt64());
    if (column.isFloat())
        return column.getDouble();
    // The text comes before its size, because asking for text may make SQLite convert the value,
    // and getBytes() must count the converted bytes.
    const char* text = column.getText();
    return QString::fromUtf8(text, column.getBytes());
}

CSqlRow readRow(const SQLite::Statement& statement)
{
    // Of two columns with the same name only the first is kept, so a join needs aliases.
    CSqlRow::Values values;
    for (int i = 0; i < statement.getColumnCount(); ++i)
        values.emplace(statement.getColumnName(i), readValue(statement.getColumn(i)));
    return CSqlRow(std::move(values));
}

} // namespace

CDatabase::CDatabase(const QString& path)
    : _db(QFile::encodeName(path).constData(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_NOFOLLOW,
          BUSY_TIMEOUT_MS, clockVfs())
{
    // A write-ahead log commits with one flush where the default journal needs several, and is as durable with FULL.
    _db.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
}

// After a statement that is no INSERT, UPDATE or DELETE, SQLite still reports the count of the
// last one that was.
int CDatabase::execute(const std::string& sql, Parameters parameters)
{
    select(sql, parameters);
    return _db.getChanges();
}

int CDatabase::insert(const std::string& sql, Parameters parameters)
{
    execute(sql, parameters);
    return static_cast<int>(_db.getLastInsertRowid());
}

std::vector<CSqlRow> CDatabase::select(const std::string& sql, Parameters parameters)
{
    SQLite::Statement& statement = prepare(sql);
    // Runs on an exception too, and tryReset() throws none of its own. A statement left in mid-run
    // would keep its read lock.
    const auto release = qScopeGuard([&] { statement.tryReset(); });

    // A parameter that was left out would keep its value from the statement's last run.
    if (std::ssize(parameters) != statement.getBindParameterCount())
        throw CDatabaseError("wrong number of parameters");
    for (const Parameter& parameter : parameters)
        bind(statement, parameter);

    std::vector<CSqlRow> rows;
    while (statement.executeStep())
        rows.push_back(readRow(statement));
    return rows;
}

std::optional<CSqlRow> CDatabase::selectFirst(const std::string& sql, Parameters parameters)
{
    std::vector<CSqlRow> rows = select(sql, parameters);
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

void CDatabase::copyTo(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    // Made here rather than by SQLite, so that it is new, no link is followed, and nobody else may read it.
    const int handle =
        ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (handle < 0)
        throw std::system_error(errno, std::generic_category(), path.toStdString());
    ::fchmod(handle, S_IRUSR | S_IWUSR);
    ::close(handle);
    // Armed only once the file has been made here, so a file that already had the name is never
    // removed.
    auto removing = qScopeGuard([&] {
        ::unlink(name.constData());
        ::unlink((name + "-journal").constData());
    });

    {
        // A connection of its own, since SQLite copies nothing from one that holds the write lock, as the caller may.
        SQLite::Database source(_db.getFilename(), SQLite::OPEN_READONLY | SQLite::OPEN_NOFOLLOW);
        SQLite::Database copy(name.constData(), SQLite::OPEN_READWRITE | SQLite::OPEN_NOFOLLOW);
        // Declared last, so that the backup is finished before either connection closes.
        SQLite::Backup backup(copy, source);
        // Without a page count, one step copies all pages. A busy or locked database comes back as
        // a result and not as an exception, so it is thrown here.
        if (const int result = backup.executeStep(); result != SQLITE_DONE)
            throw CDatabaseError(sqlite3_errstr(result), result);
    }
    removing.dismiss();
}

SQLite::Statement& CDatabase::prepare(const std::string& sql)
{
    // A statement is built only for a text that is new, and nothing is stored if preparing it
    // throws. The reference stays valid when the map grows.
    return _statements.try_emplace(sql, _db, sql).first->second;
}

// Other exceptions pass through, such as the std::system_error of copyTo.
void logDatabaseError(const std::function<void()>& work)
{
    try {
        work();
    } catch (const CDatabaseError& error) {
        debugLog(error.what());
    }
}

} // namespace vesk
