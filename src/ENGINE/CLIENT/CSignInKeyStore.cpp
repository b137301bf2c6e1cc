#include "ENGINE/CLIENT/CSignInKeyStore.h"

#include "LIB/CCookie.h"
#include "PLATFORM/DEVICES/CKeyring.h"
#include "PLATFORM/Log.h"

namespace vesk {

namespace {

constexpr CJsonObject::Key KEY = "hid";

/// Every data folder has its own accounts, and so its own entry.
QString keyringEntry(const CCookie& cookie)
{
    return "hid:" + cookie.path();
}

} // namespace

void CSignInKeyStore::load(const std::function<void(const QString&)>& onFound)
{
    // A key that the keyring never confirmed is newer than any that it may hold.
    if (const QString hid = unconfirmedKey(); !hid.isEmpty())
        onFound(hid);
    else
        CKeyring::instance().read(keyringEntry(_cookie), this, onFound);
}

void CSignInKeyStore::store(const QString& hid)
{
    if (hid.size() > MAX_KEY_LENGTH) {
        debugLog(QString("SETTINGS ERROR: a sign-in key of %1 characters is not kept").arg(hid.size()));
        return;
    }
    _cookie.set(KEY, hid);
    CKeyring::instance().write(keyringEntry(_cookie), hid, this, [this, hid] {
        if (unconfirmedKey() == hid) {
            _cookie.set(KEY, nullptr);
            _cookie.flush();
        }
    });
}

QString CSignInKeyStore::unconfirmedKey() const
{
    return _cookie.cookie().text(KEY);
}

} // namespace vesk
