#pragma once

#include <QString>

class QTranslator;

namespace vesk {

/// The bare code of the user's language, without a region: "ru" for ru_RU.UTF-8.
QString systemLanguage();

/// Lets the toolkit's own texts, the labels of its dialogs and its standard buttons, speak `language`, from the
/// translations that the system keeps for the toolkit. The translation belongs to the application; null, and a line in
/// the log, where the system has none for that language.
QTranslator* translateToolkit(const QString& language);

} // namespace vesk
