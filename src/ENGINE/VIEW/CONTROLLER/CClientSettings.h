#pragma once

#include "ENGINE/VIEW/CONTROLLER/CNetworkChoice.h"
#include "LIB/CCookie.h"

namespace vesk {

/// The user's choices in the settings store. One that is missing or mistyped reads as its default, and the log names
/// each one that was stored but is not used; each is written out as soon as it is set, unless the store refuses it for
/// its size, and then the choice stays as it was and the setter gives false.
class CClientSettings {
public:
    explicit CClientSettings(CCookie& cookie);

    int shirtIndex() const { return _cookie.cookie().integer("shirt"); }
    bool setShirtIndex(int index) { return store({{"shirt", index}}); }

    bool soundMute() const { return _cookie.cookie().flag("mute"); }
    bool setSoundMute(bool mute) { return store({{"mute", mute}}); }

    bool musicMute() const { return _cookie.cookie().flag("music"); }
    bool setMusicMute(bool mute) { return store({{"music", mute}}); }

    CNetworkChoice network() const;

    /// Takes the kind and that kind's address only.
    bool setNetwork(const CNetworkChoice& choice);

private:
    bool store(const CCookie::Values& values);

    CCookie& _cookie;
};

} // namespace vesk
