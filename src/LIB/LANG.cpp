/*
 * Keeps one table of texts for the whole program, refilled by load() and announced by changed()
 * after each single text.
 */
#include "LIB/LANG.h"

#include "LIB/CStringUtils.h"
#include "LIB/Texts.h"
#include "PLATFORM/SystemLanguage.h"

namespace vesk {

LANG::LANG()
    : _langID(systemLanguage())
{}

LANG& LANG::instance()
{
    static LANG table;
    return table;
}

void LANG::load(const QString& langID)
{
    // Set before the loop, because isRussian() reads it for each text.
    instance()._langID = langID;
    for (const auto& [key, russian, english] : gameTexts())
        setString(key, isRussian() ? russian : english);
}

void LANG::setString(const QString& key, const QString& text)
{
    instance()._texts.insert(key, text);
    Q_EMIT instance().changed();
}

QString LANG::localText(const QString& value)
{
    return toLocalText(value, isRussian() ? "ru" : "en");
}

} // namespace vesk
