/*
 * Checks how CFont::bprintf assembles a picture from glyph cells, using a tiny font whose pixels
 * encode their own column and strip, so that a drawn line tells where each of its pixels was
 * copied from.
 */
#include "LIB/WIDGETS/CFont.h"

#include "support/Testing.h"

namespace vesk {
namespace {

/// A font of the blank, "!" and the double quote, 1, 2 and 3 wide. A pixel's red is its x and its green its strip.
struct CTinyFont : CFont {
    static void init(const QString& name, int colours)
    {
        Record font{name, {}, {{0, 0, 1, 4}, {2, 0, 2, 4}, {5, 0, 3, 4}}};
        for (int colour = 0; colour < colours; ++colour) {
            QImage strip(16, 8, QImage::Format_ARGB32);
            for (int i = 0; i < 16 * 8; ++i)
                strip.setPixel(i % 16, i / 16, i % 16 < 2 ? 0 : qRgb(i % 16, colour, 0));
            // At ratio 2 the 16 x 8 pixels measure 8 x 4 units, so the "!" cell at x 2, 2 wide,
            // covers pixel columns 4 to 7.
            strip.setDevicePixelRatio(2);
            font.data.append(CPicture(strip));
        }
        regFont(font);
    }
};

TEST(Font, CopiesCellsSideBySideAtFullDensityAndSkipsWhatItLacks)
{
    CTinyFont::init("tiny", 2);
    const CPicture line = CFont::bprintf("tiny", "\"é\t #!");
    ASSERT_EQ(line.size(), QSizeF(6, 4));

    const QImage pixels = line.image();
    QList<int> columns;
    for (int x = 0; x < pixels.width(); ++x)
        columns.append(qAlpha(pixels.pixel(x, 7)) == 0 ? -1 : qRed(pixels.pixel(x, 7)));
    // The quote gives 10 to 15, the blank two transparent columns and "!" 4 to 7; é, the tab and #
    // leave no gap.
    EXPECT_THAT(columns, testing::ElementsAre(10, 11, 12, 13, 14, 15, -1, -1, 4, 5, 6, 7));
}

TEST(Font, ClampsTheColourOfTheFirstFontOfAName)
{
    CTinyFont::init("tiny", 2);
    // This second registration must be ignored: colour 4 still falls back to 1, the last of the
    // first two.
    CTinyFont::init("tiny", 5);
    for (const auto& [asked, used] : {std::pair(-1, 0), {1, 1}, {4, 1}})
        EXPECT_EQ(qGreen(CFont::bprintf("tiny", "!", asked).image().pixel(0, 0)), used);
}

TEST(Font, GivesNoPictureWhenThereIsNothingToDraw)
{
    CTinyFont::init("tiny", 2);
    CTinyFont::init("colourless", 0);
    for (const auto& [font, text] : {std::pair("tiny", ""), {"tiny", "é#"}, {"Tiny", "!"}, {"colourless", "!"}})
        EXPECT_TRUE(CFont::bprintf(font, text).isNull()) << font << " " << text;
}

} // namespace
} // namespace vesk
