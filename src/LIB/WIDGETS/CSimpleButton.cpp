/*
 * Loads the four state pictures at construction, then turns the pointer's arrivals and departures
 * into hover reports, with _hover keeping a repeated arrival from reporting again.
 */
#include "LIB/WIDGETS/CSimpleButton.h"

#include "LIB/LANG.h"
#include "PLATFORM/CResources.h"

namespace vesk {

namespace {

CPicture pictureOr(const QString& name, const CPicture& fallback)
{
    return CResources::contains(name) ? CPicture(name) : fallback;
}

} // namespace

CSimpleButton::CSimpleButton(const QString& name, int buttonID)
{
    id = buttonID;
    setObjectName(name);

    // The plain Normal picture decides for all four: if it exists the names are used as they are,
    // otherwise each goes through LANG::localName.
    const bool captioned = !CResources::contains(name + "Normal");
    const auto resource = [&](const char* state) { return captioned ? LANG::localName(name + state) : name + state; };
    const CPicture hover(resource("Hover"));
    setFrameImage(STATE_NORMAL, CPicture(resource("Normal")));
    setFrameImage(STATE_HOVER, hover);
    setFrameImage(STATE_ACTIVE, pictureOr(resource("Active"), hover));
    setFrameImage(STATE_DISABLED, pictureOr(resource("Disabled"), {}));
}

bool CSimpleButton::arrive()
{
    // _hover is written only after report returns true, for after false the button no longer
    // exists.
    if (!_hover && !report(EVENT_MOUSE_HOVER))
        return false;
    _hover = true;
    return true;
}

bool CSimpleButton::leave()
{
    if (_hover && !report(EVENT_MOUSE_OUT))
        return false;
    _hover = false;
    return true;
}

} // namespace vesk
