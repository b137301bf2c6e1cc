#pragma once

#include "PLATFORM/CService.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace vesk {

/// Takes one still picture with the device's camera.
class CCamera : public CService<CCamera> {
public:
    /// What the viewfinder says.
    struct Texts {
        QString title;
        QString shoot;
        QString cancel;
    };

    /// Gets the picture's file, which lasts only for the call; nothing after a cancel, a refusal or a failure.
    using Finished = std::function<void(const std::optional<QString>& path)>;

    /// The first call starts the multimedia back end, which takes a noticeable moment.
    virtual bool available() const;

    /// Opens the viewfinder and returns at once. `finished` is called once, unless `context` is destroyed first.
    virtual void capture(const Texts& texts, QObject* context, Finished finished);
};

} // namespace vesk
