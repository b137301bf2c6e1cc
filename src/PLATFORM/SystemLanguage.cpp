/*
 * Finds the language of the user's system and installs Qt's own translation for a given language.
 */
#include "PLATFORM/SystemLanguage.h"

#include "PLATFORM/Log.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vesk {

QString systemLanguage()
{
    // The first entry is the preferred one; "de-AT" becomes "de", and an empty list gives an empty
    // string.
    return QLocale::system().uiLanguages().value(0).section('-', 0, 0);
}

QTranslator* translateToolkit(const QString& language)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto* translation = new QTranslator(QCoreApplication::instance());
    if (!translation->load("qtbase_" + language, folder)) {
        delete translation;
        debugLog(QString("No translation of the toolkit into %1 in %2").arg(language, folder));
        return nullptr;
    }
    QCoreApplication::installTranslator(translation);
    return translation;
}

} // namespace vesk
