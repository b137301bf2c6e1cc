#pragma once

#include "ENGINE/MODEL/CGameModel.h"
#include "LIB/WIDGETS/CComponent.h"
#include "PLATFORM/DEVICES/CSoundChannel.h"

namespace vesk {

class CGameEndDialog;

/// Ends a game on screen, with a dialog and a flourish. Reports the dialog's OK as EVENT_GAMEOVER or EVENT_GAMEBREAK.
class CGameEnding : public CComponent {
    Q_OBJECT

public:
    CGameEnding();

    /// Readies it for a new game.
    void reset();

    /// Hears of every snapshot that the user `uid` is shown. True when it has opened a dialog for this one.
    bool follow(const CGameModel& game, int uid);

    bool isOpen() const;

    void setMute(bool mute);

    /// Once the dialog has been answered, turns the flourish down by `step`.
    void fadeSound(double step);
    /// Whether the result's sound is fading out.
    bool fadesSound() const { return _sound && _soundFade; }

private:
    CGameEndDialog* wire(CGameEndDialog* dialog, int eventID);
    void open(CGameEndDialog& dialog, const CGameModel& game, bool won);
    void applyVolume();

    CGameEndDialog* _dialogGameOver;
    CGameEndDialog* _dialogGameBreak;
    int _countGameOver = 0;
    bool _mute = false;
    std::unique_ptr<CSoundChannel> _sound;
    bool _soundFade = false;
    double _volume = 1;
};

} // namespace vesk
