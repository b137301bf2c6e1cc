/*
 * Watches the snapshots for the end of a game and opens the matching dialog, a break at once and a
 * finished game after a delay. Opening starts a sound at full volume; the answer hides the dialog,
 * allows the fade and reports the event, after which repeated calls of fadeSound() bring the
 * volume down and release the channel. reset() must come between games, as the delay is counted
 * only once.
 */
#include "ENGINE/VIEW/TABLE/CGameEnding.h"

#include "ENGINE/PROTOCOL/CGameEngineEvent.h"
#include "ENGINE/VIEW/TABLE/CGameDialogGameBreak.h"
#include "ENGINE/VIEW/TABLE/CGameDialogGameOver.h"
#include "PLATFORM/DEVICES/CAudio.h"

namespace vesk {

namespace {

/// For so many snapshots the last cards and the open hands stay in view before the result covers them.
constexpr int SNAPSHOTS_BEFORE_RESULT = 3;

// A user without a seat has not lost, and so hears the winning sound.
bool hasLost(const CGameModel& game, int uid)
{
    const std::optional<int> seat = game.seatOf(uid);
    return seat && game.players()[*seat].status() == CGamePlayer::STATUS_LOSE;
}

} // namespace

CGameEnding::CGameEnding()
    : _dialogGameOver(wire(add<CGameDialogGameOver>(), CGameEngineEvent::EVENT_GAMEOVER))
    , _dialogGameBreak(wire(add<CGameDialogGameBreak>(), CGameEngineEvent::EVENT_GAMEBREAK))
{}

void CGameEnding::reset()
{
    // Left at its limit, the count would let the next result open without its delay. The sound is
    // not touched here and may go on fading.
    _countGameOver = 0;
    _dialogGameOver->hide();
    _dialogGameBreak->hide();
}

bool CGameEnding::follow(const CGameModel& game, int uid)
{
    if (game.gameStatus() == CGameModel::STATUS_GAMEBREAK && !_dialogGameBreak->visible()) {
        open(*_dialogGameBreak, game, false);
        return true;
    }
    if (game.gameStatus() != CGameModel::STATUS_GAMEOVER || _dialogGameOver->visible())
        return false;
    // Three snapshots of a finished game are only counted; the fourth opens the dialog.
    if (_countGameOver < SNAPSHOTS_BEFORE_RESULT) {
        ++_countGameOver;
        return false;
    }
    open(*_dialogGameOver, game, !hasLost(game, uid));
    return true;
}

bool CGameEnding::isOpen() const
{
    return _dialogGameOver->visible() || _dialogGameBreak->visible();
}

void CGameEnding::setMute(bool mute)
{
    // The volume itself is kept, so a sound that is still playing returns at its former level.
    _mute = mute;
    applyVolume();
}

void CGameEnding::fadeSound(double step)
{
    if (!_sound || !_soundFade)
        return;
    _volume -= step;
    // Releases the channel first; applyVolume() then finds none and does nothing. With a step of
    // 0.25 this happens at the fourth call.
    if (_volume <= 0)
        _sound.reset();
    applyVolume();
}

CGameEndDialog* CGameEnding::wire(CGameEndDialog* dialog, int eventID)
{
    connect(dialog, &CComponent::changed, this, [this, dialog, eventID] {
        // Hidden before the report, so that whoever receives it already finds isOpen() false for
        // this dialog.
        dialog->hide();
        _soundFade = true;
        report(eventID);
    });
    return dialog;
}

void CGameEnding::open(CGameEndDialog& dialog, const CGameModel& game, bool won)
{
    dialog.setGame(game);
    dialog.show();
    // Starts no sound at all, so lifting the mute later does not bring this one in.
    if (_mute)
        return;
    // An earlier result may have left the fade on and the volume low.
    _soundFade = false;
    _volume = 1;
    _sound = CAudio::instance().play(won ? "RSoundGameOverWin" : "RSoundGameOverLose", _volume, CAudio::Repeat::ONCE);
}

void CGameEnding::applyVolume()
{
    if (_sound)
        _sound->setVolume(_mute ? 0 : _volume);
}

} // namespace vesk
