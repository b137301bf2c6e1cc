#pragma once

#include "PLATFORM/CJsonObject.h"

namespace vesk {

/// One application's settings store: a JSON object in its data folder. A missing or damaged file reads as empty, and
/// one that is no regular file is never opened but replaced.
class CCookie {
public:
    static constexpr const char* COOKIE_NAME = "cookies";

    explicit CCookie(const QString& dataFolder);
    ~CCookie() { flush(); }
    Q_DISABLE_COPY_MOVE(CCookie)

    const QString& path() const { return _path; }

    const CJsonObject& cookie() const { return _cookie; }

    /// The value reaches the disk with the next flush().
    void set(CJsonObject::Key key, const CJsonValue& value);

    /// Replaces the file in one step, if anything was set. A failure is logged, and the next call tries again.
    void flush();

private:
    QString _path;
    CJsonObject _cookie;
    bool _changed = false;
};

} // namespace vesk
