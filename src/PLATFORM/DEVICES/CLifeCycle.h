#pragma once

#include "PLATFORM/CService.h"

#include <QObject>

#include <functional>

namespace vesk {

/// What the system tells the process about its life. Each listener is called for as long as its `context` lives.
class CLifeCycle : public CService<CLifeCycle> {
public:
    /// The process is asked to end, by SIGINT or SIGTERM. From this call on, ending it is up to the listener; only a
    /// second signal of the same kind still ends it by force.
    virtual void onExiting(QObject* context, std::function<void()> listener);

    /// The user has turned to another application.
    virtual void onDeactivated(QObject* context, std::function<void()> listener);
};

} // namespace vesk
