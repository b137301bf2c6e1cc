#pragma once

#include "ENGINE/VIEW/CGameScreenObject.h"

#include <functional>

namespace vesk {

/// Shows one screen at a time: fades it out, tells it that it sleeps, fades the next one in and tells that one that
/// it is ready. Whenever a request comes, no screen is left half faded or disabled, and a screen that was asked for
/// and given up before it came in is told that it sleeps too, so that nothing of it goes on.
class CScreenFlow {
public:
    /// Whether a screen only leads back to wherever the user came from.
    using IsDetour = std::function<bool(const CGameScreenObject*)>;

    /// No change is accepted while `errorBox` is shown. A detour given up before it came in is no place to go back to.
    CScreenFlow(const CNode& errorBox, IsDetour isDetour)
        : _errorBox(errorBox)
        , _isDetour(std::move(isDetour))
    {}

    /// The screen that is shown, also while it fades in or out; null before the first frame.
    CGameScreenObject* current() const { return _curr; }
    bool shows(const CGameScreenObject* screen) const { return _curr == screen; }

    /// Whether the screen is shown but already on its way out.
    bool leaves(const CGameScreenObject* screen) const { return _curr == screen && changing() && _next != screen; }

    /// The screen that is coming, or the current one when none is.
    CGameScreenObject* destination() const { return _phase == Phase::STILL ? _curr : _next; }

    /// The screen from which the current one was asked for: the one that was then coming, even if it never came in,
    /// as it is where the user stood by then.
    CGameScreenObject* previous() const { return _prev; }

    bool changing() const { return _phase != Phase::STILL; }

    /// The newest request counts; during a fade-in it waits for that to end. Null is ignored.
    void doChangeGameScreen(CGameScreenObject* screen);

    /// Gives the current screen back to the user, unless it is fading.
    void enableCurrent();

    /// One frame of the change, if one is running.
    void animateFadeChangeGameScreens();

private:
    enum class Phase { STILL, FADE_OUT, FADE_IN };

    void fadeOutFor(CGameScreenObject* screen);
    /// The screen that was coming gives way to `screen`.
    void giveUp(CGameScreenObject* screen);
    void swap();
    void finish();
    /// While a change runs, every frame asks for the next.
    void askForNextFrame() const;

    const CNode& _errorBox;
    const IsDetour _isDetour;
    CGameScreenObject* _curr = nullptr;
    CGameScreenObject* _prev = nullptr;
    CGameScreenObject* _next = nullptr;
    Phase _phase = Phase::STILL;
    int _level = 0; ///< the current screen's opacity, in steps of the fade
};

} // namespace vesk
