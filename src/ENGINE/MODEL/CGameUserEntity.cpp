/*
 * Turns a user's record into JSON text and back, and composes the texts that are shown for it.
 * Writing goes in two halves, identity and profile, so that the type can be put between them;
 * reading takes the type first and then the shared members. The statistics rows travel inside one
 * member, each as a JSON text of its own. The description is kept with placeholders for its words,
 * so the same stored text can be shown in different languages.
 */
#include "ENGINE/MODEL/CGameUserEntity.h"

#include "ENGINE/MODEL/Lists.h"
#include "LIB/CStringUtils.h"
#include "LIB/DateText.h"
#include "LIB/LANG.h"
#include "PLATFORM/CJsonObject.h"

namespace vesk {

namespace {

using Row = CGameUserStatisticEntity;

struct DescriptionLine {
    const char* key;
    int Row::*counter;

    QString placeholder() const { return QString("{%1}").arg(key); }
};

constexpr DescriptionLine DESCRIPTION[] = {
    {"LANG_ENDED_GAMES", &Row::gamesEnded},      {"LANG_WINS_GAMES", &Row::gamesWins},
    {"LANG_LOSES_GAMES", &Row::gamesLoses},      {"LANG_EP_WINS_GAMES", &Row::gamesEpWins},
    {"LANG_EP_LOSES_GAMES", &Row::gamesEpLoses},
};

} // namespace

qint64 CGameUserEntity::total(int CGameUserStatisticEntity::*counter) const
{
    // Summed in 64 bits, since a peer's record can bring many rows with large counts, whose sum
    // would overflow an int.
    qint64 sum = 0;
    for (const Row& row : stats)
        sum += row.*counter;
    return sum;
}

void CGameUserEntity::makeDescription()
{
    // With 5 ended games the first part reads "{LANG_ENDED_GAMES} 5".
    description = CStringUtils::join(DESCRIPTION, u"<br />", [this](const DescriptionLine& line) {
        return line.placeholder() + ' ' + QString::number(total(line.counter));
    });
}

QString CGameUserEntity::translateDescription(QString text)
{
    // One replacement for each line is enough, as makeDescription() writes each placeholder once.
    for (const DescriptionLine& line : DESCRIPTION)
        text = CStringUtils::replaceFirst(text, line.placeholder(), LANG::getString(line.key));
    return text;
}

QString CGameUserEntity::canonicalName() const
{
    const QString local = LANG::localText(name);
    return local.isEmpty() ? LANG::getString("LANG_ANONYMOUSE") : local;
}

QString CGameUserEntity::serialize() const
{
    CJsonObject json;
    writeIdentity(json);
    json.set("type", type);
    writeProfile(json);
    // Name and description are free text, which could otherwise contain a separator of the list
    // that holds this record.
    return toListItem(json);
}

void CGameUserEntity::restore(const QString& text)
{
    if (const auto json = CJsonObject::parse(text)) {
        type = static_cast<CGamePlayer::Type>(json->integer("type"));
        readCommon(*json);
    }
}

void CGameUserEntity::writeIdentity(CJsonObject& json) const
{
    json.set("uid", uid);
    json.set("name", name);
}

void CGameUserEntity::writeProfile(CJsonObject& json) const
{
    json.set("imageSrc", imageSrc);
    json.set("description", description);
    json.set("balance", balance);
    json.set("lastGameTime", toLocalDateText(lastGameTime));
    json.set("lastGameID", lastGameID);
    json.set("rating", rating);
    json.set("stats", CStringUtils::join(stats, ITEM_SEPARATOR, &Row::serialize));
}

void CGameUserEntity::readCommon(const CJsonObject& json)
{
    uid = json.integer("uid");
    name = json.text("name");
    imageSrc = json.text("imageSrc");
    description = json.text("description");
    balance = json.integer("balance");
    lastGameTime = fromDateText(json.text("lastGameTime"));
    lastGameID = json.integer("lastGameID");
    rating = json.real("rating");
    // Without this the rows read below would be added behind the old ones, or behind the zero rows
    // of a new record.
    stats.clear();
    for (const QString& row : CStringUtils::split(json.text("stats"), ITEM_SEPARATOR))
        stats.emplace_back().restore(row);
}

} // namespace vesk
