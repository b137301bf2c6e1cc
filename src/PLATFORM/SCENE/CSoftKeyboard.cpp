/*
 * Opens and closes the on-screen keyboard through Qt's input method, and passes on its notices and
 * its rectangle.
 */
#include "PLATFORM/SCENE/CSoftKeyboard.h"

#include <QGuiApplication>
#include <QInputMethod>

namespace vesk {

CSoftKeyboard::CSoftKeyboard()
{
    // One opening may set off both notices, so listeners should expect changed() more than once.
    for (const auto notice : {&QInputMethod::visibleChanged, &QInputMethod::keyboardRectangleChanged})
        connect(QGuiApplication::inputMethod(), notice, this, &CSoftKeyboard::changed);
}

void CSoftKeyboard::open()
{
    QGuiApplication::inputMethod()->show();
}

void CSoftKeyboard::close()
{
    QGuiApplication::inputMethod()->hide();
}

QRectF CSoftKeyboard::rectangle() const
{
    const QInputMethod* method = QGuiApplication::inputMethod();
    return method->isVisible() ? method->keyboardRectangle() : QRectF();
}

} // namespace vesk
