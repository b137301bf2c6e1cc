#include "ENGINE/VIEW/CONTROLLER/CPreferenceControl.h"

#include "ENGINE/VIEW/CONTROLLER/CClientState.h"
#include "ENGINE/VIEW/TABLE/CGamePlayingCardView.h"

namespace vesk {

CPreferenceControl::CPreferenceControl(CClientState& client)
    : _client(client)
{
    applyShirt();
    applyMutes();
}

void CPreferenceControl::open()
{
    _client.screens.preference->setShirtIndex(_client.settings.shirtIndex());
    _client.open(_client.screens.preference);
}

void CPreferenceControl::confirm()
{
    _client.settings.setShirtIndex(_client.screens.preference->shirtIndex());
    applyShirt();
    _client.goBack();
}

void CPreferenceControl::toggleSound()
{
    _client.settings.setSoundMute(!_client.settings.soundMute());
    applyMutes();
}

void CPreferenceControl::toggleMusic()
{
    _client.settings.setMusicMute(!_client.settings.musicMute());
    applyMutes();
}

void CPreferenceControl::applyShirt() const
{
    CGamePlayingCardView::setShirtIndex(_client.settings.shirtIndex());
    _client.screens.game->updateCards();
}

void CPreferenceControl::applyMutes()
{
    const bool soundMute = _client.settings.soundMute();
    _client.screens.preference->setSoundMute(soundMute);
    _client.overlays.soundMuteView->setVisible(soundMute);
    _client.screens.game->setMute(soundMute);

    const bool musicMute = _client.settings.musicMute();
    _client.screens.preference->setMusicMute(musicMute);
    _client.overlays.musicMuteView->setVisible(musicMute);
    _client.music.setMute(musicMute);
}

} // namespace vesk
