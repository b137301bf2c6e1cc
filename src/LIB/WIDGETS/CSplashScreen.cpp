/*
 * Centres the word once, measured without its dots, and then has a timer rewrite it, so that the
 * position stays put while the dots change.
 */
#include "LIB/WIDGETS/CSplashScreen.h"

#include "LIB/LANG.h"

namespace vesk {

namespace {

constexpr int COUNTER = 4;
constexpr QChar ITEM = u'.';

} // namespace

CSplashScreen::CSplashScreen()
    : CTextNode({.family = "Verdana", .size = 20, .colour = 0x00F000})
    , _text(LANG::isRussian() ? "Загрузка" : "Loading")
{
    setText(_text);
    setPos((WIDTH - textWidth()) / 2.0, (HEIGHT - textHeight()) / 2.0);
    connect(&_tmr, &CTimer::tick, this, [this] {
        // The ticks show 0, 1, 2 and 3 dots, then 0 again.
        setText(_text + QString(_cnt, ITEM));
        _cnt = (_cnt + 1) % COUNTER;
    });
    _tmr.start();
}

} // namespace vesk
