/*
 * Draws text with the three picture fonts and checks height, ink, width, change of case and colour
 * of the result. The fixture initialises the fonts first, and each test then passes a font's name
 * to bprintf() and examines the returned picture.
 */
#include "ENGINE/VIEW/FONTS/CFontArialBold16pt.h"
#include "ENGINE/VIEW/FONTS/CFontMistral24pt.h"
#include "ENGINE/VIEW/FONTS/CFontVerdana12pt.h"
#include "support/Testing.h"

#include <QColor>

namespace vesk {
namespace {

constexpr auto ARIAL = CFontArialBold16pt::FONTNAME;
constexpr auto VERDANA = CFontVerdana12pt::FONTNAME;
constexpr auto MISTRAL = CFontMistral24pt::FONTNAME;

// The using-declaration makes the inherited chars() public, which lets the tests walk the whole
// character table.
struct CTable : CFont {
    using CFont::chars;
};

class Fonts : public testing::Test {
protected:
    Fonts()
    {
        CFontMistral24pt::init();
        CFontVerdana12pt::init();
        CFontArialBold16pt::init();
    }

    // Looks at raw bytes, so a picture counts as blank when every byte is zero, as in fully
    // transparent pixels.
    static bool hasInk(const CPicture& picture)
    {
        const QImage pixels = picture.image();
        return std::any_of(pixels.constBits(), pixels.constBits() + pixels.sizeInBytes(), std::identity());
    }
};

TEST_F(Fonts, EveryCharacterHasAGlyphOfItsFontsHeight)
{
    ASSERT_EQ(CTable::chars().size(), 186);
    for (const auto& [font, height] : {std::pair(ARIAL, 19), {VERDANA, 15}, {MISTRAL, 50}}) {
        for (const QChar character : CTable::chars()) {
            const CPicture glyph = CFont::bprintf(font, character);
            EXPECT_EQ(glyph.height(), height) << font << " " << glyph.name();
            // The space has a glyph of full height too, but an empty one.
            EXPECT_EQ(hasInk(glyph), character != u' ') << font << " " << glyph.name();
        }
    }
}

TEST_F(Fonts, KeepTheWidthsThatTheScreensCountOn)
{
    EXPECT_EQ(CFont::bprintf(ARIAL, "100").width(), 26);
    EXPECT_EQ(CFont::bprintf(VERDANA, "0123456789").width(), 80);
    // Twenty dots with the 19 spaces between them; trimmed() removes the last space.
    EXPECT_EQ(CFont::bprintf(MISTRAL, QString(". ").repeated(20).trimmed()).width(), 332);
}

TEST_F(Fonts, ChangeTheCaseBeforeLookingACharacterUp)
{
    EXPECT_EQ(CFont::bprintf(MISTRAL, "Ёжик ёµq", 0, CFont::CHAR_UPPER).name(), "ЁЖИК ЁQ");
    // With both flags set, lower case wins.
    EXPECT_EQ(CFont::bprintf(MISTRAL, "ЁжQ", 0, CFont::CHAR_UPPER | CFont::CHAR_LOWER).name(), "ёжq");
}

TEST_F(Fonts, EachColourIdNamesItsOwnStrip)
{
    constexpr int RED = 356;
    constexpr int MAGENTA = 307;
    const std::tuple<const char*, int, int> hues[] = {
        {ARIAL, CFontArialBold16pt::RED, RED}, {ARIAL, CFontArialBold16pt::MAGENTA, MAGENTA},
        {VERDANA, CFontVerdana12pt::RED, RED}, {VERDANA, CFontVerdana12pt::MAGENTA, MAGENTA},
        {MISTRAL, CFontMistral24pt::RED, RED}, {MISTRAL, 8, MAGENTA}};
    for (const auto& [font, colour, hue] : hues) {
        const QImage stem = CFont::bprintf(font, "I", colour).image();
        const int drawn = stem.pixelColor(stem.rect().center()).hue();
        // Hues lie on a circle, so a plain difference would fail near 0. For a drawn hue of 3
        // against 356, the difference of -353 becomes 7, which is within the 10 allowed.
        EXPECT_NEAR(std::remainder(drawn - hue, 360), 0, 10) << font << " " << colour;
    }
}

} // namespace
} // namespace vesk
