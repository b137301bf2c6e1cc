#pragma once

#include "ENGINE/VIEW/CONTROLLER/CNetworkChoice.h"
#include "LIB/CCookie.h"

namespace vesk {

/// The user's choices in the settings store. One that is missing or mistyped reads as its default, and the log names
/// each one that was stored but is not used; each is written out as soon as it is set.
class CClientSettings {
public:
    explicit CClientSettings(CCookie& cookie);

    int shirtIndex() const { return _cookie.cookie().integer("shirt"); }
    void setShirtIndex(int index) { store("shirt", index); }

    bool soundMute() const { return _cookie.cookie().flag("mute"); }
    void setSoundMute(bool mute) { store("mute", mute); }

    bool musicMute() const { return _cookie.cookie().flag("music"); }
    void setMusicMute(bool mute) { store("music", mute); }

    CNetworkChoice network() const;

    /// Takes the kind and that kind's address only.
    void setNetwork(const CNetworkChoice& choice);

private:
    void store(CJsonObject::Key key, const CJsonValue& value);

    CCookie& _cookie;
};

} // namespace vesk
