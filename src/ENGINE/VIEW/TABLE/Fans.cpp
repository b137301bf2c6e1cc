/*
 * Lays out a hand of cards as a fan, working from hand-tuned tables keyed by the number of cards.
 * fanPlaces() takes the row of the wide fan, lets the narrow tables replace single columns of it
 * for the vertical fan, and expands the result into one place per card. Tilts and middles are
 * stored as evenly stepped runs, drops either card by card or as the two ends of a curve. The
 * tables are built during static initialisation, so the static initialisers of other files must
 * not call fanPlaces().
 */
#include "ENGINE/VIEW/TABLE/Fans.h"

#include "ENGINE/MODEL/CPackPlayingCards.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace vesk {

namespace {

/// Whole numbers at one step, in runs from a first to a last one.
struct CSeries {
    // Must be above zero, or the loop in values() would not end.
    int step;
    std::vector<std::pair<int, int>> runs;

    // Expands the runs in order, both ends included. Step 5 with the runs -8 to -3 and 3 to 8
    // gives -8, -3, 3, 8. A run of one number, such as -140 to -140, puts in a single value that
    // is out of step with its neighbours.
    std::vector<int> values() const
    {
        std::vector<int> values;
        for (const auto& [first, last] : runs) {
            for (int value = first; value <= last; value += step)
                values.push_back(value);
        }
        return values;
    }
};

/// How far each card hangs below the top of the fan: all of them, or only the two ends of a smooth valley.
using CDrops = std::vector<int>;

// One hand size of the wide fan. Tilts and middles must each expand to exactly as many values as
// the hand has cards, because fanPlaces() indexes them without a check. After changing a run,
// count again: -75 to 75 at step 50 makes four.
struct CFanRow {
    CSeries tilts;
    CSeries middles;
    CDrops drops;
};

/// Rows by the number of cards.
template <typename Row>
using CRows = std::map<int, Row>;

// clang-format off
const CRows<CFanRow> WIDE{
    {1, {{1, {{0, 0}}}, {1, {{0, 0}}}, {0}}},
    {2, {{6, {{-3, 3}}}, {50, {{-25, 25}}}, {2, 0}}},
    {3, {{6, {{-6, 6}}}, {55, {{-55, 55}}}, {6, 0, 1}}},
    {4, {{5, {{-8, -3}, {3, 8}}}, {50, {{-75, 75}}}, {9, 2, 0, 2}}},
    {5, {{5, {{-10, 10}}}, {45, {{-90, 90}}}, {12, 4, 0, 0, 4}}},
    {6, {{5, {{-13, -3}, {3, 13}}}, {50, {{-124, 126}}}, {21, 9, 2, 0, 2, 9}}},
    {7, {{5, {{-15, 15}}}, {45, {{-135, 135}}}, {24, 12, 4, 0, 0, 4, 12}}},
    {8, {{5, {{-18, -3}, {3, 18}}}, {50, {{-174, 176}}}, {38, 21, 9, 2, 0, 2, 9, 21}}},
    {9, {{4, {{-16, 16}}}, {35, {{-140, -140}, {-103, 107}, {144, 144}}}, {26, 16}}},
    {10, {{3, {{-14, -2}, {2, 14}}}, {30, {{-135, 135}}}, {22, 13}}},
    {11, {{3, {{-15, 15}}}, {25, {{-125, 100}, {127, 127}}}, {20, 14}}},
    {12, {{3, {{-17, -2}, {2, 17}}}, {30, {{-164, 166}}}, {29, 22}}},
    {13, {{3, {{-19, 17}}}, {25, {{-148, 152}}}, {33, 24, 17, 11, 6, 3, 1, 0, 1, 3, 6, 11, 17}}},
    {14, {{2, {{-15, -3}, {0, 12}}}, {25, {{-161, 164}}}, {28, 15}}},
    {15, {{2, {{-16, -2}, {1, 13}}}, {20, {{-140, 140}}}, {30, 16}}},
    {16, {{2, {{-17, -3}, {0, 14}}}, {20, {{-148, 152}}}, {31, 17}}},
    {17, {{2, {{-18, -2}, {1, 15}}}, {20, {{-160, 160}}}, {34, 16}}},
    {18, {{2, {{-19, -3}, {0, 16}}}, {20, {{-166, 174}}}, {38, 21}}},
    {19, {{2, {{-19, 17}}}, {16, {{-142, 146}}}, {34, 17}}},
    {20, {{2, {{-20, 18}}}, {16, {{-150, 154}}}, {37, 20}}},
    {21, {{1, {{-10, -1}, {1, 11}}}, {14, {{-140, 140}}},
          {22, 18, 15, 12, 9, 7, 5, 3, 2, 1, 0, 0, 1, 2, 3, 4, 5, 6, 8, 10, 13}}},
    {22, {{1, {{-11, -1}, {1, 11}}}, {14, {{-145, 37}, {49, 147}}}, {26, 16}}},
    {23, {{1, {{-11, -1}, {1, 12}}}, {14, {{-152, 156}}}, {26, 17}}},
    {24, {{1, {{-12, -1}, {1, 12}}}, {14, {{-160, 162}}}, {30, 20}}},
    {25, {{1, {{-13, -1}, {1, 12}}}, {14, {{-166, 170}}}, {33, 20}}},
    {26, {{1, {{-13, -1}, {1, 13}}}, {14, {{-174, 176}}}, {34, 24}}},
    {27, {{1, {{-14, -1}, {1, 13}}}, {13, {{-169, 169}}}, {31, 20}}},
    {28, {{1, {{-15, -1}, {1, 13}}}, {13, {{-175, 176}}}, {31, 20}}},
    {29, {{1, {{-15, -1}, {1, 14}}}, {12, {{-168, 168}}}, {36, 22}}},
    {30, {{1, {{-16, -1}, {1, 14}}}, {10, {{-145, 145}}}, {32, 17}}},
    {31, {{1, {{-15, -1}, {1, 16}}}, {10, {{-149, 151}}}, {32, 17}}},
    {32, {{1, {{-16, -1}, {1, 16}}}, {10, {{-153, 157}}}, {36, 20}}},
    {33, {{1, {{-17, -1}, {1, 16}}}, {10, {{-160, 160}}}, {36, 20}}},
    {34, {{1, {{-18, -1}, {1, 16}}}, {10, {{-163, 167}}}, {40, 23}}},
    {35, {{1, {{-19, -1}, {1, 16}}}, {10, {{-170, 10}, {22, 172}}}, {40, 23}}},
    {36, {{1, {{-20, -1}, {1, 16}}}, {10, {{-175, 15}, {26, 176}}},
          {40, 36, 32, 28, 24, 20, 16, 13, 10, 8, 7, 6, 5, 4, 3, 2, 1, 0,
           0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 20, 23}}},
};

// Where the narrow fan differs from the wide one.
const CRows<CSeries> NARROW_TILTS{
    {9, {4, {{-18, 14}}}},
    {10, {3, {{-15, -12}, {-10, -4}, {0, 12}}}},
    {11, {3, {{-17, 13}}}},
    {12, {3, {{-19, -4}, {0, 15}}}},
};

// Counts below six have no row here or in the other narrow tables, so up to five cards both fans
// are the same. Six cards span 200 between the outer middles, against 250 in the wide fan.
const CRows<CSeries> NARROW_MIDDLES{
    {6, {40, {{-99, 101}}}},   {7, {35, {{-104, 106}}}},  {8, {30, {{-104, 106}}}},  {9, {25, {{-99, 101}}}},
    {10, {20, {{-90, 90}}}},   {11, {20, {{-99, 101}}}},  {12, {20, {{-109, 111}}}}, {13, {15, {{-89, 91}}}},
    {14, {15, {{-96, 99}}}},   {15, {15, {{-105, 105}}}}, {16, {10, {{-73, 77}}}},   {17, {10, {{-79, 81}}}},
    {18, {10, {{-83, 87}}}},   {19, {10, {{-88, 92}}}},   {20, {10, {{-92, 98}}}},   {21, {10, {{-99, 101}}}},
    {22, {10, {{-103, 107}}}}, {23, {10, {{-110, 110}}}}, {24, {8, {{-90, 94}}}},    {25, {8, {{-95, 97}}}},
    {26, {8, {{-98, 102}}}},   {27, {8, {{-104, 104}}}},  {28, {8, {{-106, 110}}}},  {29, {7, {{-98, 98}}}},
    {30, {7, {{-100, 103}}}},  {31, {7, {{-102, 108}}}},  {32, {7, {{-107, -72}, {-66, -66}, {-58, 110}}}},
    {33, {6, {{-95, 97}}}},    {34, {6, {{-97, 101}}}},   {35, {6, {{-102, 102}}}},  {36, {6, {{-104, 106}}}},
};

// A row replaces the wide drops as a whole. Counts without one, such as 14 to 20, keep the wide
// drops even though their middles are narrower.
const CRows<CDrops> NARROW_DROPS{
    {6, {19, 9, 2, 0, 2, 8}},
    {7, {23, 12, 4, 0, 0, 4, 11}},
    {8, {26, 15, 7, 2, 0, 2, 7, 15}},
    {9, {25, 9}},
    {10, {22, 9}},
    {11, {26, 10}},
    {12, {27, 10}},
    {13, {32, 24, 17, 11, 6, 3, 1, 0, 1, 3, 6, 10, 15}},
    {21, {21, 18, 15, 12, 9, 7, 5, 3, 2, 1, 0, 0, 1, 2, 3, 4, 5, 6, 8, 10, 12}},
    {36, {40, 36, 32, 28, 24, 20, 16, 13, 10, 8, 7, 6, 5, 4, 3, 2, 1, 0,
          0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 8, 10, 11, 13, 15, 17, 20, 23}},
};
// clang-format on

template <typename Row>
const Row& rowOf(Fan fan, int count, const Row& wide, const CRows<Row>& narrow)
{
    // Each column falls back on its own: a vertical hand of 16 takes narrow middles but wide tilts
    // and drops. The result refers to its argument or to a table entry, so neither may be a
    // temporary.
    const auto found = narrow.find(count);
    return fan == Fan::VERTICAL && found != narrow.end() ? found->second : wide;
}

/// Between two ends, each side of the valley is half a parabola with its vertex at the middle card.
double dropAt(const CDrops& drops, int index, int count)
{
    // A full list is taken as it stands. The row for one card has to be full: the right side would
    // divide by count - 1 - middle, which is zero there.
    if (std::ssize(drops) == count)
        return drops[index];
    // For nine cards with the ends 26 and 16 the middle is card 4. Card 2 has the share -2/4 and
    // drops 26 * 0.25 = 6.5, rounded to 7; card 6 has the share 2/4 and drops 4.
    const int middle = count / 2;
    const bool left = index < middle;
    // An even count has one card fewer to the right of the middle, so each side is divided by its
    // own length. That way both outer cards get exactly their listed drop.
    const double share = static_cast<double>(index - middle) / (left ? middle : count - 1 - middle);
    return std::round((left ? drops.front() : drops.back()) * share * share);
}

} // namespace

std::vector<CCardPlace> fanPlaces(Fan fan, int count)
{
    // A larger hand is cut to the pack, so the result can be shorter than the count asked for, and
    // callers should go by its size. Zero and negative counts give an empty fan.
    count = std::min(count, CPackPlayingCards::SIZE);
    if (count <= 0)
        return {};
    // Throws when the row is missing, so the wide table needs one for every count from 1 to the
    // size of the pack. The narrow tables may have gaps.
    const CFanRow& wide = WIDE.at(count);
    const std::vector<int> tilts = rowOf(fan, count, wide.tilts, NARROW_TILTS).values();
    const std::vector<int> middles = rowOf(fan, count, wide.middles, NARROW_MIDDLES).values();
    const CDrops& drops = rowOf(fan, count, wide.drops, NARROW_DROPS);

    std::vector<CCardPlace> places(count);
    // The tables hold the middle of each card relative to the centre of the fan; taking off half a
    // card's width turns that into its left edge.
    for (int i = 0; i < count; ++i)
        places[i] = {middles[i] - CARD_SIZE.width() / 2, dropAt(drops, i, count), static_cast<double>(tilts[i])};
    return places;
}

} // namespace vesk
