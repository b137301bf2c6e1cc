/*
 * Scrolls the credits through a fixed window over the paper. The text node stays in place, and
 * each timer tick moves its scroll window by one unit. The timer runs only between
 * setVisible(true) and setVisible(false), so a hidden screen does no scrolling.
 */
#include "ENGINE/VIEW/SCREENS/CGameScreenAbout.h"

#include "PLATFORM/SCENE/CShapeNode.h"

namespace vesk {

namespace {

constexpr QRectF CREDITS_BOX(150, 248, 300, 55);
// Ten units inside the box on each side: 280 by 35, from (160, 258).
constexpr QRectF CREDITS_WINDOW = CREDITS_BOX.adjusted(10, 10, -10, -10);

} // namespace

CGameScreenAbout::CGameScreenAbout()
    : CPaperScreen({})
{
    add<CCaption>("RImageAboutA", QPointF());
    addButton("RImageButtonWWW", EVENT_WWW, {428, 360});
    addButton("RImageButtonMainMenu", EVENT_MAIN_MENU, {MIDDLE, 360});

    add<CShapeNode>(CREDITS_BOX, rgb(0x4A2C1A, 0.1), stroke(rgb(0xFFFBEE)));
    _creditsText = add<CTextNode>(CTextStyle{.size = 12, .colour = 0x404040}, QSizeF(CREDITS_WINDOW.width(), 0));
    _creditsText->setPos(CREDITS_WINDOW.topLeft());
    _creditsText->setWordWrap(true);
    _creditsText->setSoftened(true);
    _creditsText->setHtml(LANG::getString("LANG_CREDITS"));

    connect(&_creditsTimer, &CTimer::tick, this, &CGameScreenAbout::scrollCredits);
}

void CGameScreenAbout::setVisible(bool visible)
{
    CPaperScreen::setVisible(visible);
    if (visible) {
        // Each showing starts again from the first line.
        showCreditsFrom(0);
        _creditsTimer.start();
    } else {
        _creditsTimer.stop();
    }
}

void CGameScreenAbout::scrollCredits()
{
    const qreal offset = _creditsText->scrollWindow().top() + 1;
    const int textHeight = _creditsText->textHeight();
    // Once the offset passes the text's height, it turns negative, so that the text starts over
    // from below the window's top: at a height of 200, offset 201 becomes -(200 + 2 * GUTTER).
    showCreditsFrom(offset > textHeight ? -(textHeight + 2 * CTextStyle::GUTTER) : offset);
}

void CGameScreenAbout::showCreditsFrom(qreal offset)
{
    _creditsText->setScrollWindow({{0, offset}, CREDITS_WINDOW.size()});
}

} // namespace vesk
