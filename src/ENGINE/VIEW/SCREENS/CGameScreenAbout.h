#pragma once

#include "ENGINE/VIEW/SCREENS/COMMON/CPaperScreen.h"
#include "PLATFORM/CTimer.h"
#include "PLATFORM/SCENE/CTextNode.h"

namespace vesk {

/// What the game is and who made it, with credits that scroll while the screen is shown.
class CGameScreenAbout : public CPaperScreen {
    Q_OBJECT

public:
    CGameScreenAbout();

    void setVisible(bool visible) override;

private:
    void scrollCredits();
    void showCreditsFrom(qreal offset);

    CTextNode* _creditsText;
    CTimer _creditsTimer{std::chrono::milliseconds(100)};
};

} // namespace vesk
