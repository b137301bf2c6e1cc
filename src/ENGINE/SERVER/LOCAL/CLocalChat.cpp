#include "ENGINE/SERVER/LOCAL/CLocalChat.h"

#include "ENGINE/MODEL/CChatMessageEntity.h"
#include "ENGINE/MODEL/Lists.h"
#include "LIB/CStringUtils.h"
#include "PLATFORM/DATABASE/CDatabase.h"

namespace vesk {

namespace {

constexpr qsizetype MAX_LINE_LENGTH = 500;
constexpr int LISTED_LINES = 10;

QString cut(const QString& text)
{
    if (text.size() <= MAX_LINE_LENGTH)
        return text;
    const bool splitsPair = text[MAX_LINE_LENGTH - 1].isHighSurrogate();
    return text.first(splitsPair ? MAX_LINE_LENGTH - 1 : MAX_LINE_LENGTH);
}

QString writeLine(const CSqlRow& row)
{
    const CChatMessageEntity line{
        .id = row.integer("id"),
        .uid = row.integer("author"),
        .name = row.text("name"),
        .imageSrc = row.text("avatar"),
        .message = row.text("msg"),
        .time = row.time("time_added"),
    };
    return line.serialize();
}

} // namespace

bool CLocalChat::add(int userID, int gameID, const QString& text) const
{
    // Whatever an older or a hostile client sends, a blank line would only push real ones out of the ten listed.
    const QString line = cut(text);
    if (CChatMessageEntity::isBlank(line))
        return false;
    return db().execute("INSERT INTO messages (uid, gid, msg, time_added) "
                        "SELECT id, ifnull((SELECT id FROM games WHERE id = :gid), 0), :msg, datetime('now') "
                        "FROM users WHERE id = :uid",
                        {{":uid", userID}, {":gid", gameID}, {":msg", line}}) > 0;
}

std::optional<QString> CLocalChat::list(int gameID) const
{
    // The lines are picked before the join, so that only their authors' pictures are read.
    const auto rows =
        db().select("SELECT line.id AS id, users.id AS author, name, avatar, msg, time_added FROM "
                    "(SELECT * FROM messages WHERE gid = :gid ORDER BY time_added DESC, id DESC LIMIT :limit) "
                    "AS line LEFT JOIN users ON users.id = line.uid ORDER BY time_added DESC, line.id DESC",
                    {{":gid", gameID}, {":limit", LISTED_LINES}});
    return rows.empty() ? std::nullopt : std::optional(CStringUtils::join(rows, LIST_SEPARATOR, writeLine));
}

} // namespace vesk
