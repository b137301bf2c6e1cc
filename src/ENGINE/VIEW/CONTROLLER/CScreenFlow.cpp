#include "ENGINE/VIEW/CONTROLLER/CScreenFlow.h"

#include "ENGINE/PROTOCOL/CGameEngineEvent.h"
#include "PLATFORM/CClock.h"
#include "PLATFORM/SCENE/CStage.h"

namespace vesk {

namespace {

constexpr double OPACITY_PER_SECOND = 2.4;
constexpr int FADE_STEPS = static_cast<int>(CClock::FRAME_RATE / OPACITY_PER_SECOND);

} // namespace

void CScreenFlow::doChangeGameScreen(CGameScreenObject* screen)
{
    if (!screen || _errorBox.visible())
        return;
    if (_phase == Phase::FADE_IN) {
        // A request waits for the fade-in to end; one that waited and is now never made sleeps.
        if (_next != _curr && _next != screen)
            _next->setEventID(CGameEngineEvent::EVENT_GAME_SCREEN_SLEEP);
        _next = screen;
    } else if (_phase == Phase::STILL) {
        if (screen != _curr) {
            _prev = _curr;
            fadeOutFor(screen);
        }
    } else if (screen != _next) {
        giveUp(screen);
        if (screen == _curr)
            _phase = Phase::FADE_IN;
    }
    askForNextFrame();
}

void CScreenFlow::enableCurrent()
{
    if (_curr && !changing())
        _curr->setEnabled(true);
}

void CScreenFlow::animateFadeChangeGameScreens()
{
    if (!changing())
        return;
    if (_phase == Phase::FADE_OUT && _level == 0)
        swap();
    else if (_phase == Phase::FADE_IN && _level == FADE_STEPS)
        finish();
    else
        _level += _phase == Phase::FADE_IN ? 1 : -1;
    _curr->setOpacity(static_cast<qreal>(_level) / FADE_STEPS);
    askForNextFrame();
}

void CScreenFlow::askForNextFrame() const
{
    if (CStage* const stage = _errorBox.stage(); stage && changing())
        stage->requestFrame();
}

void CScreenFlow::fadeOutFor(CGameScreenObject* screen)
{
    _next = screen;
    _phase = Phase::FADE_OUT;
    if (_curr)
        _curr->setEnabled(false);
}

// The screen given up may already be where the user is, as a game that has started, so the way back leads to it,
// unless it is a detour, whose own way back would have been the one taken. Turning back to the current screen counts
// as coming from the screen given up, so that a back step that was begun can be made again.
void CScreenFlow::giveUp(CGameScreenObject* screen)
{
    CGameScreenObject* const given = std::exchange(_next, screen);
    if (screen == _curr || !_isDetour(given))
        _prev = given;
    given->setEventID(CGameEngineEvent::EVENT_GAME_SCREEN_SLEEP);
}

void CScreenFlow::swap()
{
    if (_curr) {
        _curr->hide();
        _curr->setEventID(CGameEngineEvent::EVENT_GAME_SCREEN_SLEEP);
    }
    _curr = _next;
    _phase = Phase::FADE_IN;
    _curr->setEnabled(false);
    _curr->show();
}

void CScreenFlow::finish()
{
    _phase = Phase::STILL;
    _curr->setEventID(CGameEngineEvent::EVENT_GAME_SCREEN_READY);
    if (_next == _curr) {
        _curr->setEnabled(true);
    } else {
        _prev = _curr;
        fadeOutFor(_next);
    }
}

} // namespace vesk
