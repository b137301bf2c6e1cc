#pragma once

#include "PLATFORM/CTimer.h"
#include "PLATFORM/SCENE/CTextNode.h"

namespace vesk {

/// The word for loading, with dots that come and go: what the window shows until the screens are built.
class CSplashScreen : public CTextNode {
    Q_OBJECT

public:
    CSplashScreen();

private:
    QString _text;
    int _cnt = 0;
    CTimer _tmr{std::chrono::milliseconds(200)};
};

} // namespace vesk
