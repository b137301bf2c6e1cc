#pragma once

#include "ENGINE/VIEW/FONTS/CBakedFont.h"

namespace vesk {

/// The large, outlined bitmap font for the names in results and in the rating, 50 units high.
class CFontMistral24pt : public CBakedFont {
public:
    static constexpr auto FONTNAME = "Mistral24pt";

    enum Colour : int { WHITE, RED, BLUE, GREEN, MAGENTA };

    static void init() { regBakedFont(FONTNAME, "Mistral24pt", MAGENTA + 1); }
};

} // namespace vesk
