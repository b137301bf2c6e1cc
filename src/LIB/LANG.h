#pragma once

#include <QHash>
#include <QObject>
#include <QString>

namespace vesk {

/// The keyed table of display texts in the user's language. It is filled before the server's thread starts and only
/// read from then on, so both halves use the same one.
class LANG : public QObject {
    Q_OBJECT

public:
    static LANG& instance();

    /// Fills the table with the game's texts: the Russian ones for "ru", the English ones for any other code.
    static void load(const QString& langID);

    /// The system's language, unless load() was given another.
    static const QString& langID() { return instance()._langID; }
    static bool isRussian() { return langID() == u"ru"; }

    /// A key that has no text reads as itself.
    static QString getString(const QString& key) { return instance()._texts.value(key, key); }
    static void setString(const QString& key, const QString& text);

    /// toLocalText() in the language that the game is shown in, which is English for everybody but Russian speakers.
    static QString localText(const QString& value);

    /// The name of the variant of a picture that carries text in the user's language: `name` with "_RU" or "_EN".
    static QString localName(const QString& name) { return name + (isRussian() ? "_RU" : "_EN"); }

Q_SIGNALS:
    void changed();

private:
    LANG();

    QString _langID;
    QHash<QString, QString> _texts;
};

} // namespace vesk
