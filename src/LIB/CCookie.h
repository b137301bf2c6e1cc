#pragma once

#include "PLATFORM/CJsonObject.h"

#include <vector>

namespace vesk {

/// One application's settings store: a JSON object in its data folder. A missing or damaged file reads as empty, and
/// one that is no regular file, or larger than any store of settings can grow, is never read but replaced. The store
/// never grows past that size itself, since such a file would cost every setting at the next start.
class CCookie {
public:
    static constexpr const char* COOKIE_NAME = "cookies";
    /// Hundreds of times what the settings take, which leaves room for any web address that a server would take.
    static constexpr qint64 MAX_BYTES = qint64{64} * 1024;

    explicit CCookie(const QString& dataFolder);
    ~CCookie() { flush(); }
    Q_DISABLE_COPY_MOVE(CCookie)

    const QString& path() const { return _path; }

    const CJsonObject& cookie() const { return _cookie; }

    using Values = std::vector<std::pair<CJsonObject::Key, CJsonValue>>;

    /// Takes all of the values, or none of them when the store would then pass MAX_BYTES, which is logged. What it
    /// takes reaches the disk with the next flush().
    bool set(const Values& values);
    bool set(CJsonObject::Key key, const CJsonValue& value) { return set(Values{{key, value}}); }

    /// Replaces the file in one step, if anything was set. A failure is logged, and the next call tries again.
    void flush();

private:
    QString _path;
    CJsonObject _cookie;
    bool _changed = false;
};

} // namespace vesk
