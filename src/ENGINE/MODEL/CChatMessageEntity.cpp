/*
 * Turns a chat line into a JSON list item and back, with the time written as universal date text.
 * Text that does not parse leaves the line untouched, while parsed text overwrites every field,
 * the default time included.
 */
#include "ENGINE/MODEL/CChatMessageEntity.h"

#include "ENGINE/MODEL/Lists.h"
#include "LIB/DateText.h"
#include "PLATFORM/CJsonObject.h"

namespace vesk {

QString CChatMessageEntity::serialize() const
{
    return toListItem({
        {"id", id},
        {"uid", uid},
        {"name", name},
        {"imageSrc", imageSrc},
        {"message", message},
        {"time", toUniversalDateText(time)},
    });
}

void CChatMessageEntity::restore(const QString& text)
{
    const auto json = CJsonObject::parse(text);
    if (!json)
        return;
    id = json->integer("id");
    uid = json->integer("uid");
    name = json->text("name");
    imageSrc = json->text("imageSrc");
    message = json->text("message");
    time = fromDateText(json->text("time"));
}

} // namespace vesk
