#pragma once

#include "PLATFORM/SCENE/CPictureNode.h"
#include "PLATFORM/SCENE/CShapeNode.h"

#include <array>

namespace vesk {

/// The busy spinner in the middle of the drawing area: a ring of dots round which the brightness runs. The dots let
/// the pointer through; the backdrop, when there is one, keeps it from all below.
class CPreloader : public CNode {
    Q_OBJECT

public:
    static constexpr int FRAMES = 12;
    static constexpr int RADIUS = 25;

    CPreloader();

    /// Shows or hides it; unless `transparent`, over a black backdrop of opacity `alpha`.
    void setPreloader(bool visible, bool transparent = true, qreal alpha = 0.1);

    bool transparent() const { return !_backdrop->visible(); }

protected:
    void attached(CStage& stage) override;

private:
    void onFrame();
    void shade();

    CShapeNode* _backdrop = add<CShapeNode>();
    std::array<CPictureNode*, FRAMES> _frames{};
    int _frameIndex = 0;
    int _count = 0;
};

} // namespace vesk
