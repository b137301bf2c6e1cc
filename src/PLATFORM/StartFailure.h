#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <stdexcept>

namespace vesk {

/// What keeps the game from starting, in the terms of what the player can do about it.
struct CStartFailure {
    enum Cause {
        NO_FOLDER,      ///< the data folder is missing and cannot be made
        NOT_A_FILE,     ///< a folder, a link or a FIFO bears the database's name
        NOT_A_DATABASE, ///< a file that is no database, or a damaged one
        LOCKED,         ///< another program holds the database
        NOT_WRITABLE,   ///< the user may not write the database or its folder
        NO_ROOM,        ///< the disk is full
        NO_COPY,        ///< the copy of a database of another version could not be written, so it was kept as it was
        OTHER,
    };

    Cause cause = OTHER;
    /// What the player is to look at: the database, its folder or its copy.
    QString path;
    /// The system's own words, as the log has them.
    QString detail;
};

/// A failure whose cause is known where it is found. Its what() is the line for the log.
class CStartError : public std::runtime_error {
public:
    CStartError(CStartFailure failure, const QString& logLine)
        : std::runtime_error(logLine.toStdString())
        , _failure(std::move(failure))
    {}

    const CStartFailure& failure() const { return _failure; }

private:
    CStartFailure _failure;
};

/// Ends a start that cannot go on, from any thread: the application's thread hands the failure to the listener of
/// onStartFailed(), which shows it and ends the process, or, with none, ends the process at once with EXIT_FAILURE.
void failStart(const CStartFailure& failure);

/// Takes the place of the end at once for as long as `context`, which lives on the application's thread, lives; the
/// latest listener takes the place of those before it.
void onStartFailed(QObject* context, std::function<void(const CStartFailure&)> listener);

} // namespace vesk
