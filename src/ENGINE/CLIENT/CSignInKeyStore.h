#pragma once

#include <QObject>

#include <functional>

namespace vesk {

class CCookie;

/// Keeps the sign-in key between runs: in the keyring, and in the settings store for as long as the keyring has not
/// confirmed it. So nobody waits for the keyring, and no key is lost to one that never answers.
class CSignInKeyStore : public QObject {
public:
    /// Far longer than any key that a server hands out, and short enough to leave the settings their room.
    static constexpr qsizetype MAX_KEY_LENGTH = 2048;

    explicit CSignInKeyStore(CCookie& cookie)
        : _cookie(cookie)
    {}

    /// Calls `onFound`, now or later, if a key was stored.
    void load(const std::function<void(const QString& hid)>& onFound);
    /// A key past MAX_KEY_LENGTH is logged and not kept.
    void store(const QString& hid);

private:
    QString unconfirmedKey() const;

    CCookie& _cookie;
};

} // namespace vesk
