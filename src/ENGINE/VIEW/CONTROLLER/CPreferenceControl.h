#pragma once

#include "ENGINE/VIEW/CONTROLLER/CClientView.h"

namespace vesk {

class CBackgroundMusic;
class CClientSettings;

/// The card back, the sounds and the music: puts the user's choices into effect, at the start and as they are made.
class CPreferenceControl {
public:
    CPreferenceControl(const CClientView& view, CClientSettings& settings, CBackgroundMusic& music);

    void open();
    void confirm();
    void toggleSound();
    void toggleMusic();

private:
    void applyShirt() const;
    void applyMutes();

    const CClientView _view;
    CClientSettings& _settings;
    CBackgroundMusic& _music;
};

} // namespace vesk
