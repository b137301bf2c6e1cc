#pragma once

#include "support/app/CTestApp.h"

#include <QHash>

namespace vesk {

/// Presses, drags and types at random, whether or not the application is ready for it.
class CRandomUser {
public:
    explicit CRandomUser(CTestApp& app)
        : _app(app)
    {}

    void act();

private:
    struct Control {
        QString key;
        QPointF point;
        bool isEdit;
    };

    void useControl();
    void useTopMenu();
    void play();
    void usePointer();
    void useKeys();
    /// One of them, chosen at random with a bias towards the ones used least; it counts the use.
    Control leastUsed(const std::vector<Control>& controls);

    CTestApp& _app;
    /// How often it has used each control. It prefers the rarer ones, which is what takes it to every screen.
    QHash<QString, int> _uses;
};

} // namespace vesk
