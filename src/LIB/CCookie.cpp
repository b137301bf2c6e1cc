#include "LIB/CCookie.h"

#include "PLATFORM/Log.h"

#include <QDir>
#include <QSaveFile>

namespace vesk {

CCookie::CCookie(const QString& dataFolder)
    : _path(QDir(dataFolder).filePath(COOKIE_NAME))
{
    if (QFile file(_path); file.open(QFile::ReadOnly))
        _cookie = CJsonObject::parse(QString::fromUtf8(file.readAll())).value_or(CJsonObject());
}

void CCookie::set(CJsonObject::Key key, const CJsonValue& value)
{
    _cookie.set(key, value);
    _changed = true;
}

void CCookie::flush()
{
    if (!_changed)
        return;
    QSaveFile file(_path);
    if (file.open(QFile::WriteOnly)) {
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        file.write(_cookie.toText().toUtf8());
        _changed = !file.commit();
    }
    if (_changed)
        debugLog("SETTINGS ERROR: " + file.errorString());
}

} // namespace vesk
