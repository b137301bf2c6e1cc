#pragma once

#include "ENGINE/MODEL/CGameUserEntity.h"

namespace vesk {

/// The signed-in user's own record.
class CAuthModel : public CGameUserEntity {
public:
    QString hid; ///< the sign-in key

    static CAuthModel createFromString(const QString& text);

    // These hide the base's forms and do not override them: as a public record, the user never gives the key away.
    QString serialize() const;
    void restore(const QString& text);
};

} // namespace vesk
