#pragma once

#include "ENGINE/PROTOCOL/CMessage.h"

#include <QTemporaryDir>

#include <vector>

namespace vesk {

/// Serves a guest's bytes as the LAN host does, each time from the same database: one game has just begun, one is
/// nearly over, one is saved and one is inviting.
class CFuzzedHost {
public:
    struct User {
        int id;
        QString hid;
        int gameID;
    };

    CFuzzedHost();

    const std::vector<User>& users() const { return _users; }

    /// Throws std::logic_error unless the reader ignores how the bytes are cut, and every request gets one reply with
    /// its frame id.
    void serve(QByteArrayView bytes) const;

private:
    void prepareGames();

    QTemporaryDir _prepared;
    std::vector<User> _users;
};

/// The messages before the first byte that breaks the wire, when the bytes come `chunk` at a time.
std::vector<CMessage> readUntilBroken(QByteArrayView bytes, qsizetype chunk = 4096);

} // namespace vesk
