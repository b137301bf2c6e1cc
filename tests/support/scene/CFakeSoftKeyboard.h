#pragma once

#include "PLATFORM/SCENE/CSoftKeyboard.h"
#include "PLATFORM/SCENE/CStage.h"

namespace vesk {

/// An on-screen keyboard that opens when the test slides it in. It must be built before the stage.
class CFakeSoftKeyboard : public CStandIn<CSoftKeyboard> {
public:
    /// Whether a text field has asked for it and not yet let it go.
    bool wanted() const { return _wanted; }

    /// Covers `stage` from y `top` of the drawing area downwards.
    void slideIn(const CStage& stage, qreal top)
    {
        _rectangle = stage.viewportTransform().mapRect(QRectF(0, top, WIDTH, HEIGHT - top));
        Q_EMIT changed();
    }

    void slideOut()
    {
        _rectangle = {};
        Q_EMIT changed();
    }

    void open() override { _wanted = true; }

    void close() override
    {
        _wanted = false;
        slideOut();
    }

    QRectF rectangle() const override { return _rectangle; }

private:
    QRectF _rectangle;
    bool _wanted = false;
};

} // namespace vesk
