#include "PLATFORM/SystemLanguage.h"

#include <QLocale>

namespace vesk {

QString systemLanguage()
{
    return QLocale::system().uiLanguages().value(0).section('-', 0, 0);
}

} // namespace vesk
