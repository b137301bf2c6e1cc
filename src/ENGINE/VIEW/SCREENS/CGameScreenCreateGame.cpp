/*
 * Offers a button for each game type and ties it to that type's cost. setBalance() decides which
 * buttons are enabled, and onVariantReport() shows or hides the cost box as the pointer comes and
 * goes. The costs are held by reference, so they must outlive the screen.
 */
#include "ENGINE/VIEW/SCREENS/CGameScreenCreateGame.h"

namespace vesk {

namespace {

/// By game type.
constexpr std::pair<const char*, int> VARIANTS[CGameModel::GAME_TYPE_COUNT] = {
    {"RImageButtonThrowUpVesk", CGameEngineEvent::EVENT_CREATE_THROWUP},
    {"RImageButtonShiftUpVesk", CGameEngineEvent::EVENT_CREATE_SHIFTUP},
    {"RImageButtonThrowUpCoupleVesk", CGameEngineEvent::EVENT_CREATE_THROWUP_COUPLE},
    {"RImageButtonShiftUpCoupleVesk", CGameEngineEvent::EVENT_CREATE_SHIFTUP_COUPLE},
};

constexpr qreal FIRST_VARIANT_Y = 190;
constexpr qreal VARIANT_STEP = 35;

} // namespace

CGameScreenCreateGame::CGameScreenCreateGame(const CGameCosts& costs)
    : CPaperScreen("RImageTitleNewGameA")
    , _costs(costs)
{
    addButton("RImageButtonMainMenu", EVENT_MAIN_MENU, {MIDDLE, 360});
    addCentred("RImageCreationNewGameA", 125);
    addCentred("RImageChooseTypeOfGameA", 145);

    for (int gameType = 0; gameType < CGameModel::GAME_TYPE_COUNT; ++gameType) {
        const auto& [name, eventID] = VARIANTS[gameType];
        // Type 0 stands at y = 190 and type 2 at 190 + 2 * 35 = 260.
        _variants[gameType] = addButton(name, eventID, {MIDDLE, FIRST_VARIANT_Y + gameType * VARIANT_STEP});
        connect(_variants[gameType], &CSimpleButton::changed, this, [this, gameType] { onVariantReport(gameType); });
    }

    _costBox = add<CCostBox>();
    _costBox->setPos(420, 100);
    _costBox->hide();
    // Until a balance is set, only variants that cost nothing are enabled.
    setBalance(0);
}

void CGameScreenCreateGame::setBalance(int balance)
{
    // The costs are read now; if they change later, the buttons follow only at the next call.
    for (int gameType = 0; gameType < CGameModel::GAME_TYPE_COUNT; ++gameType)
        _variants[gameType]->setEnabled(balance >= _costs.getCostGame(gameType));
}

void CGameScreenCreateGame::onVariantReport(int gameType)
{
    const int report = _variants[gameType]->eventID();
    if (report == CSimpleButton::EVENT_MOUSE_HOVER) {
        _costBox->setCost(_costs.getCostGame(gameType));
        // A variant that costs nothing keeps the box hidden.
        _costBox->setVisible(_costBox->cost() > 0);
    } else if (report == CSimpleButton::EVENT_MOUSE_OUT) {
        _costBox->hide();
    }
}

} // namespace vesk
