#pragma once

#include "ENGINE/VIEW/FONTS/CBakedFont.h"

namespace vesk {

/// The bold bitmap font for numbers, 19 units high.
class CFontArialBold16pt : public CBakedFont {
public:
    static constexpr auto FONTNAME = "ArialBold16pt";

    enum Colour : int { BLACK, RED, BLUE, BLUELIGHT, GREEN, YELLOW, ORANGE, BROWN, MAGENTA };

    static void init() { regBakedFont(FONTNAME, "ArialBold16pt", MAGENTA + 1); }
};

} // namespace vesk
