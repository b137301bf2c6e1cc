/*
 * Carries the user's settings to whatever shows or obeys them: the preference screen, the
 * overlays, the game screen with its cards, and the music. The constructor applies the stored
 * values at once, so the screens and overlays in `view` must exist by then. Later changes go to
 * the settings first, and the apply methods read them back from there.
 */
#include "ENGINE/VIEW/CONTROLLER/CPreferenceControl.h"

#include "ENGINE/CLIENT/CBackgroundMusic.h"
#include "ENGINE/VIEW/CONTROLLER/CClientSettings.h"
#include "ENGINE/VIEW/TABLE/CGamePlayingCardView.h"

namespace vesk {

CPreferenceControl::CPreferenceControl(const CClientView& view, CClientSettings& settings, CBackgroundMusic& music)
    : _view(view)
    , _settings(settings)
    , _music(music)
{
    applyShirt();
    applyMutes();
}

void CPreferenceControl::open()
{
    _view.screens.preference->setShirtIndex(_settings.shirtIndex());
    _view.open(_view.screens.preference);
}

void CPreferenceControl::confirm()
{
    // A choice that the settings turn down leaves the screen open and the cards as they are.
    if (!_settings.setShirtIndex(_view.screens.preference->shirtIndex()))
        return _view.showError(CGameEngineEvent::EVENT_SETTINGS_TOO_LONG);
    applyShirt();
    _view.goBack();
}

void CPreferenceControl::toggleSound()
{
    // Unlike in confirm(), an error does not return here: applyMutes() then shows whatever the
    // settings hold.
    if (!_settings.setSoundMute(!_settings.soundMute()))
        _view.showError(CGameEngineEvent::EVENT_SETTINGS_TOO_LONG);
    applyMutes();
}

void CPreferenceControl::toggleMusic()
{
    if (!_settings.setMusicMute(!_settings.musicMute()))
        _view.showError(CGameEngineEvent::EVENT_SETTINGS_TOO_LONG);
    applyMutes();
}

void CPreferenceControl::applyShirt() const
{
    CGamePlayingCardView::setShirtIndex(_settings.shirtIndex());
    _view.screens.game->updateCards();
}

void CPreferenceControl::applyMutes()
{
    const bool soundMute = _settings.soundMute();
    _view.screens.preference->setSoundMute(soundMute);
    _view.overlays.soundMuteView->setVisible(soundMute);
    _view.screens.game->setMute(soundMute);

    const bool musicMute = _settings.musicMute();
    _view.screens.preference->setMusicMute(musicMute);
    _view.overlays.musicMuteView->setVisible(musicMute);
    _music.setMute(musicMute);
}

} // namespace vesk
