#include "ENGINE/VIEW/SCREENS/CGameScreenWelcome.h"

#include "ENGINE/PROTOCOL/CGameEngineEvent.h"
#include "ENGINE/VIEW/SCREENS/COMMON/CCaption.h"
#include "LIB/Version.h"
#include "LIB/WIDGETS/CSimpleButton.h"
#include "PLATFORM/SCENE/CTextNode.h"

#include <utility>

namespace vesk {

namespace {

constexpr QPointF LOGO_CENTRE = AREA.center() - QPointF(0, 17);

// The bright points of each language's logo.
constexpr QPointF SPARKLES_RU[] = {{123, 253}, {472, 312}, {386, 161}, {274, 153}, {280, 227}};
constexpr QPointF SPARKLES_EN[] = {{190, 175}, {270, 180}, {230, 260}, {355, 180}, {445, 250}};

// In frames between a sparkle's steps: four steps a second, the pace that the frame-rate rule gives at 24 frames a
// second, or half as many. The slow ones step with the quick ones, so the game wakes to draw them four times a second.
constexpr int QUICK_PACE = 14;
constexpr int SLOW_PACE = 2 * QUICK_PACE + 1;

/// The table's rail runs round the area; the version keeps its distance from that.
constexpr int RAIL_WIDTH = 8;
constexpr int VERSION_MARGIN = RAIL_WIDTH + 10;

} // namespace

CGameScreenWelcome::CGameScreenWelcome()
    : CGameScreenObject("RImageBackgroundA")
{
    addLogo();
    _buttonMainMenu = addButton("RImageButtonMainMenu", CGameEngineEvent::EVENT_MAIN_MENU, {300, 350});
    _buttonMainMenu->hide();
    addVersion();
}

void CGameScreenWelcome::setReady(bool ready)
{
    _buttonMainMenu->setVisible(ready);
}

/// On reaching the stage the sparkles have all taken one pace, and would turn alike.
void CGameScreenWelcome::attached(CStage& /*stage*/)
{
    bool quick = true;
    for (CFlashLight* sparkle : _sparkles)
        sparkle->setSpeedAnimation(std::exchange(quick, !quick) ? QUICK_PACE : SLOW_PACE);
}

void CGameScreenWelcome::addLogo()
{
    add<CCaption>("RImageLogoA", LOGO_CENTRE, CCaption::CENTRE);
    for (const QPointF place : LANG::isRussian() ? SPARKLES_RU : SPARKLES_EN) {
        _sparkles.push_back(add<CFlashLight>(CPicture("RImageFlashLightA")));
        _sparkles.back()->setPos(place);
    }
}

void CGameScreenWelcome::addVersion()
{
    auto* text = add<CTextNode>(CTextStyle{.family = "Verdana", .size = 14, .colour = 0xF0C000});
    text->setText("Ver: " + version());
    text->setSoftened(true);
    text->setPos(WIDTH - text->textWidth() - VERSION_MARGIN, HEIGHT - text->textHeight() - VERSION_MARGIN);
}

} // namespace vesk
