/*
 * Turns an event id into a picture message with an OK button. setMessage() looks the id up in
 * PRESETS and changes the picture, its height on the paper and the button's id together, so the
 * button always answers for the message on show.
 */
#include "ENGINE/VIEW/CMessageErrorBox.h"

#include "ENGINE/PROTOCOL/CGameEngineEvent.h"
#include "LIB/WIDGETS/CSimpleButton.h"
#include "LIB/WIDGETS/LocalPicture.h"

#include <algorithm>
#include <array>

namespace vesk {

namespace {

using enum CGameEngineEvent::ID;

// The top is kept per language, since the localized pictures may need different places on the
// paper.
struct Preset {
    int eventID;
    const char* picture;
    int topRussian;
    int topEnglish;
};

// The first row must stay EVENT_AUTH_ERROR_CUSTOM, because setMessage() falls back to the front of
// the table.
constexpr auto PRESETS = std::to_array<Preset>({
    {EVENT_AUTH_ERROR_CUSTOM, "RImageMessageServerError", 0, 0},
    {EVENT_AUTH_ERROR_IO, "RImageMessageServerUnavailable", 0, 0},
    {EVENT_AUTH_ERROR_DATA, "RImageMessageServerErrorData", -8, 0},
    {EVENT_AUTH_ERROR_REGISTRATION, "RImageMessageAlreadyMember", 0, 0},
    {EVENT_AUTH_ERROR_SIGNUP, "RImageMessageAuthError", -8, -8},
    {EVENT_EMPTY_LOCAL_ADDRESS, "RImageMessageEmptyLocalAddress", -8, -8},
    {EVENT_ERROR_LOCAL_ADDRESS, "RImageMessageErrorLocalAddress", -8, -8},
    {EVENT_ERROR_LOCAL_PORT, "RImageMessageErrorLocalPort", -8, -8},
    {EVENT_EMPTY_REMOTE_ADDRESS, "RImageMessageEmptyRemoteAddress", 0, 0},
    {EVENT_ERROR_REMOTE_PORT, "RImageMessageErrorRemotePort", -8, -8},
    {EVENT_EMPTY_URL_WEB_API, "RImageMessageEmptyURLAPIRemoteWeb", -8, -8},
    {EVENT_SERVER_ERROR, "RImageMessageServerError", 0, 0},
    {EVENT_SERVER_UNAVAILABLE, "RImageMessageServerUnavailable", 0, 0},
    {EVENT_SETTINGS_TOO_LONG, "RImageMessageSettingsTooLong", -8, -8},
});

} // namespace

CMessageErrorBox::CMessageErrorBox()
    : CGameDialog(DARK_BACKDROP, SMALL_PAPER)
{
    addTitle("RImageTitleError");
    // Replaces the empty picture and the id 0 that the members start with.
    setMessage(EVENT_AUTH_ERROR_CUSTOM);
}

void CMessageErrorBox::setMessage(int eventID)
{
    const auto* found = std::ranges::find(PRESETS, eventID, &Preset::eventID);
    const Preset& preset = found == PRESETS.end() ? PRESETS.front() : *found;
    _presetMessage->setPicture(localPicture(preset.picture));
    _presetMessage->setY(LANG::isRussian() ? preset.topRussian : preset.topEnglish);
    // Takes the preset's id, not the argument: an id without a row makes OK report
    // EVENT_AUTH_ERROR_CUSTOM.
    _buttonOk->id = preset.eventID;
}

void CMessageErrorBox::showMessage(int eventID)
{
    setMessage(eventID);
    show();
    raise();
}

} // namespace vesk
