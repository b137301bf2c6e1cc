/*
 * Builds the menu panel and its column of buttons from one table, which pairs a button's name with
 * its event. setMenuItemEnabled() later finds a button by its place in that table.
 */
#include "ENGINE/VIEW/SCREENS/CGameScreenMainMenu.h"

#include "ENGINE/PROTOCOL/CGameEngineEvent.h"
#include "LIB/WIDGETS/CSimpleButton.h"

namespace vesk {

namespace {

using enum CGameEngineEvent::ID;

// The order must match the Item enum, because _items is filled in this order and indexed by Item.
constexpr std::pair<const char*, int> ITEMS[] = {
    {"RImageButtonNewGame", EVENT_MENUITEM_NEW_GAME}, {"RImageButtonContinue", EVENT_MENUITEM_CONTINUE},
    {"RImageButtonRating", EVENT_MENUITEM_RATING},    {"RImageButtonRules", EVENT_MENUITEM_RULES},
    {"RImageButtonAbout", EVENT_MENUITEM_ABOUT},
};

/// Below the panel's top edge.
constexpr int FIRST_ITEM_Y = 60;
constexpr int ITEM_STEP = 45;

} // namespace

CGameScreenMainMenu::CGameScreenMainMenu()
    : CGameScreenObject("RImageBackgroundA")
{
    auto* panel = add<CPictureNode>(CPicture("RImageMenuBg"), CPictureNode::CENTRE);
    panel->setPos(AREA.center());

    // The panel is placed by its centre, so a panel 300 high puts the first button at 60 - 150 =
    // -90 from it and the next at -45.
    QPointF centre = AREA.center() + QPointF(0, FIRST_ITEM_Y - panel->height() / 2);
    for (const auto& [name, eventID] : ITEMS) {
        _items.push_back(addButton(name, eventID, centre));
        centre.ry() += ITEM_STEP;
    }
}

void CGameScreenMainMenu::setMenuItemEnabled(int index, bool enabled)
{
    if (index >= 0 && index < std::ssize(_items))
        _items[index]->setEnabled(enabled);
}

} // namespace vesk
