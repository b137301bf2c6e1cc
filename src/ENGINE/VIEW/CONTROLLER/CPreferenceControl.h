#pragma once

namespace vesk {

struct CClientState;

/// The card back, the sounds and the music: puts the user's choices into effect, at the start and as they are made.
class CPreferenceControl {
public:
    explicit CPreferenceControl(CClientState& client);

    void open();
    void confirm();
    void toggleSound();
    void toggleMusic();

private:
    void applyShirt() const;
    void applyMutes();

    CClientState& _client;
};

} // namespace vesk
