#pragma once

#include "ENGINE/VIEW/FONTS/CBakedFont.h"

namespace vesk {

/// The small bitmap font for players' names, 15 units high.
class CFontVerdana12pt : public CBakedFont {
public:
    static constexpr auto FONTNAME = "Verdana12pt";

    enum Colour : int { BLACK, BLUE, BLUELIGHT, BROWN, GREEN, MAGENTA, ORANGE, RED, YELLOW };

    static void init() { regBakedFont(FONTNAME, "Verdana5pt", YELLOW + 1); }
};

} // namespace vesk
