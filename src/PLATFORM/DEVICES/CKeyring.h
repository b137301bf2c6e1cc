#pragma once

#include "PLATFORM/CService.h"

#include <QObject>

#include <functional>

namespace vesk {

/// The user's protected credential storage. There may be none, and one that is there may never answer, so only
/// success is reported: later, and only while `context` lives.
class CKeyring : public CService<CKeyring> {
public:
    virtual void read(const QString& entry, QObject* context, std::function<void(const QString& secret)> onFound);
    virtual void write(const QString& entry, const QString& secret, QObject* context, std::function<void()> onStored);
};

} // namespace vesk
