/*
 * Creates the layers that lie over the screens and fills the top menu from a table.
 */
#include "ENGINE/VIEW/CONTROLLER/CClientOverlays.h"

#include <array>

namespace vesk {

namespace {

struct MenuItem {
    CGameDef::ID id;
    const char* pictures;
    bool enabled;
};

// Home, profile and chat start disabled; CAccountControl enables the profile item once the user is
// authorized and disables it at logout, when CChatControl also disables the chat item.
constexpr auto MENU_ITEMS = std::to_array<MenuItem>({
    {CGameDef::ID_MENUITEM_HOME, "RImageMenuItemHome", false},
    {CGameDef::ID_MENUITEM_NETWORK, "RImageMenuItemNetwork", true},
    {CGameDef::ID_MENUITEM_PREFERENCE, "RImageMenuItemPreference", true},
    {CGameDef::ID_MENUITEM_PROFILE, "RImageMenuItemProfile", false},
    {CGameDef::ID_MENUITEM_CHAT, "RImageMenuItemChat", false},
    {CGameDef::ID_MENUITEM_EXIT, "RImageMenuItemExit", true},
});

// The offset counts from the right edge, so 50 puts the icon at WIDTH - 50. It takes no pointer
// input, which leaves clicks to what lies below.
CPictureNode* addIcon(CNode& container, const QString& picture, qreal fromRight)
{
    auto* icon = container.add<CPictureNode>(CPicture(picture));
    icon->setPos(WIDTH - fromRight, 10);
    icon->setPointerEnabled(false);
    return icon;
}

} // namespace

// Members are initialized in the order the header declares them, whatever the order here, so
// moving a declaration changes the order in which the layers are added.
CClientOverlays::CClientOverlays(CNode& container)
    : chat(container.add<CGameChatBox>())
    , soundMuteView(addIcon(container, "RImageSoundAOff", 50))
    , musicMuteView(addIcon(container, "RImageMusicAOff", 95))
    , preloader(container.add<CPreloader>())
    , dialogExit(container.add<CGameDialogExit>())
    , topMenu(container.add<CGameSlideMenu>(CGameSlideMenu::POSITION_TOP))
    , messageErrorBox(container.add<CMessageErrorBox>())
{
    topMenu->setObjectName("TOP_MENU");
    for (const MenuItem& item : MENU_ITEMS)
        topMenu->addMenuItem(item.id, item.pictures)->setEnabled(item.enabled);
}

} // namespace vesk
