#pragma once

#include "PLATFORM/CService.h"

#include <QUrl>

namespace vesk {

/// The system's web browser.
class CBrowser : public CService<CBrowser> {
public:
    /// Opens an http or https address. Any other could start a program, and is ignored.
    void openPage(const QString& address);

protected:
    virtual void open(const QUrl& url);
};

} // namespace vesk
