#pragma once

#include "LIB/LANG.h"
#include "PLATFORM/SCENE/CPicture.h"

namespace vesk {

/// A picture that carries text, in the user's language: localPicture("RImageTitleRulesA").
inline CPicture localPicture(const QString& name)
{
    return CPicture(LANG::localName(name));
}

} // namespace vesk
