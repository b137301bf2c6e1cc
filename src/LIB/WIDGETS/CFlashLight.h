#pragma once

#include "LIB/WIDGETS/CComponent.h"
#include "PLATFORM/SCENE/CPictureNode.h"

#include <memory>
#include <random>

namespace vesk {

/// A twinkling star: a picture, centred on the origin, that turns slowly and fades out and in by random steps.
class CFlashLight : public CComponent {
    Q_OBJECT

public:
    explicit CFlashLight(const CPicture& picture);
    ~CFlashLight() override;

    /// The frames to wait between steps. Reaching the stage replaces it by the pace that suits the frame rate.
    void setSpeedAnimation(int frames);

protected:
    void attached(CStage& stage) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    class CBeat;

    /// Frames from one step to the next.
    int period() const;
    /// On a stage, and shown with all its containers.
    bool seen() const;
    void step();
    void fade();

    CPictureNode* _flash;
    int _speed = 2;
    int _waited = 0;    ///< frames since the last step
    bool _seen = false; ///< whether it could be seen when the beat last counted
    /// Its steps take nothing from the random source, so that what else that gives does not depend on how long it was
    /// seen.
    std::minstd_rand _twinkle;
    bool _fadingIn = false;
    std::shared_ptr<CBeat> _beat; ///< last, as joining it reads the pace
};

} // namespace vesk
