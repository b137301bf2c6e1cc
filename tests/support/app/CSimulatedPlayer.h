#pragma once

#include "support/app/CTestApp.h"

namespace vesk {

/// Plays for the user of an application. It knows no rules: it goes by what the table shows, drags any card that
/// offers itself where the pointer can reach it, and presses the buttons of the table and its dialogs.
class CSimulatedPlayer {
public:
    explicit CSimulatedPlayer(CTestApp& app)
        : _app(app)
    {}

    /// Makes one move, if the table asks for one. No time passes. It leaves the dialog that ends a game open.
    void act();

    /// Whether such a dialog is open.
    bool finished() const;

private:
    /// Where the pointer can take hold of each card that offers itself.
    std::vector<QPointF> playableGrips() const;
    bool press(const QString& button);

    CTestApp& _app;
};

/// Lets the users of `apps` play until `done`. Throws, which fails the test, when the game stalls or has no end.
void playUntil(CTestWorld& world, const std::vector<CTestApp*>& apps, const std::function<bool()>& done);

/// The same, until each of them is shown the result. They press its OK, and wait for the rating.
void playToTheRating(CTestWorld& world, const std::vector<CTestApp*>& apps);

} // namespace vesk
