/*
 * Reads the settings file once, at construction, and from then on works on the copy in memory.
 * set() changes that copy and marks it, and flush() writes it out whole.
 */
#include "LIB/CCookie.h"

#include "PLATFORM/Log.h"
#include "PLATFORM/PrivateFile.h"

#include <QDir>

namespace vesk {

CCookie::CCookie(const QString& dataFolder)
    : _path(QDir(dataFolder).filePath(COOKIE_NAME))
{
    const CBoundedRead text = readPrivateFile(_path, MAX_BYTES);
    if (text.tooLarge) {
        debugLog(QString("SETTINGS ERROR: %1 holds more than %2 bytes, so it is not read and every setting takes its "
                         "default")
                     .arg(_path)
                     .arg(MAX_BYTES));
        // The file itself stays as it is until a set() is followed by a flush().
        return;
    }
    if (!text.bytes)
        return;
    if (std::optional<CJsonObject> stored = CJsonObject::parse(QString::fromUtf8(*text.bytes)))
        _cookie = std::move(*stored);
    else
        debugLog("SETTINGS ERROR: " + _path + " is damaged, so every setting takes its default");
}

bool CCookie::set(const Values& values)
{
    // The values go into a copy, so a refusal leaves the store untouched.
    CJsonObject changed = _cookie;
    QStringList keys;
    for (const auto& [key, value] : values) {
        changed.set(key, value);
        keys.append(QString::fromUtf8(key));
    }
    // Measured in UTF-8, as flush() writes it, since a character can take several bytes. Exactly
    // MAX_BYTES still passes.
    if (const qsizetype size = changed.toText().toUtf8().size(); size > MAX_BYTES) {
        debugLog(QString("SETTINGS ERROR: %1 would bring %2 to %3 bytes, more than %4, so it is not kept")
                     .arg(keys.join(", "), _path)
                     .arg(size)
                     .arg(MAX_BYTES));
        return false;
    }
    _cookie = std::move(changed);
    _changed = true;
    return true;
}

void CCookie::flush()
{
    if (!_changed)
        return;
    const std::optional<QString> failure = writePrivateFile(_path, _cookie.toText().toUtf8());
    // Stays set after a failure, which is what makes the next flush() try again.
    _changed = failure.has_value();
    if (failure)
        debugLog("SETTINGS ERROR: " + *failure);
}

} // namespace vesk
