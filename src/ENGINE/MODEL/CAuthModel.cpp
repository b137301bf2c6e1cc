/*
 * Writes and reads the signed-in user's record: the sign-in key here, the other fields through the
 * base class's helpers. Text that does not parse leaves the record as it was.
 */
#include "ENGINE/MODEL/CAuthModel.h"

#include "ENGINE/MODEL/Lists.h"
#include "PLATFORM/CJsonObject.h"

namespace vesk {

CAuthModel CAuthModel::createFromString(const QString& text)
{
    CAuthModel record;
    record.restore(text);
    return record;
}

QString CAuthModel::serialize() const
{
    CJsonObject json{{"hid", hid}};
    writeIdentity(json);
    writeProfile(json);
    return toListItem(json);
}

void CAuthModel::restore(const QString& text)
{
    if (const auto json = CJsonObject::parse(text)) {
        hid = json->text("hid");
        readCommon(*json);
    }
}

} // namespace vesk
