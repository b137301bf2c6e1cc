#pragma once

#include "ENGINE/VIEW/CGameScreenObject.h"
#include "LIB/WIDGETS/CFlashLight.h"

#include <vector>

namespace vesk {

/// The first screen: the twinkling logo, the version, and the way on once the server half has answered.
class CGameScreenWelcome : public CGameScreenObject {
    Q_OBJECT

public:
    CGameScreenWelcome();

    /// Shows or hides the Main Menu button.
    void setReady(bool ready);

protected:
    void attached(CStage& stage) override;

private:
    void addLogo();
    void addVersion();

    std::vector<CFlashLight*> _sparkles;
    CSimpleButton* _buttonMainMenu;
};

} // namespace vesk
