#pragma once

#include "LIB/WIDGETS/CFont.h"

namespace vesk {

/// A bitmap font whose strips and glyph rectangles are embedded resources, baked together.
class CBakedFont : public CFont {
protected:
    /// Registers the strips "RImageFont" + `resource` + "A", "B" and so on, with the cells "RGlyphs" + `resource`.
    static void regBakedFont(const QString& name, const QString& resource, int colours);
};

} // namespace vesk
