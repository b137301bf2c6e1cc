#pragma once

#include "LIB/WIDGETS/CComponent.h"
#include "PLATFORM/CTimer.h"
#include "PLATFORM/SCENE/CPictureNode.h"

namespace vesk {

/// A twinkling star: a picture, centred on the origin, that turns slowly and fades out and in by random steps.
class CFlashLight : public CComponent {
    Q_OBJECT

public:
    explicit CFlashLight(const CPicture& picture);

    /// The frames to wait between steps. Reaching the stage replaces it by the pace that suits the frame rate.
    void setSpeedAnimation(int frames);

protected:
    void attached(CStage& stage) override;

private:
    void step();
    void fade();

    CPictureNode* _flash;
    CTimer _steps{CClock::FRAME};
    int _speed = 2;
    bool _fadingIn = false;
};

} // namespace vesk
