/*
 * Creates one row per colour and passes on a press on a row's button as this screen's own event.
 */
#include "ENGINE/VIEW/SCREENS/CGameScreenRating.h"

#include "ENGINE/VIEW/FONTS/CFontMistral24pt.h"

namespace vesk {

namespace {

using enum CFontMistral24pt::Colour;

// The number of colours sets the number of rows.
constexpr int ROW_COLOURS[] = {WHITE, RED, BLUE, GREEN, MAGENTA};
constexpr QPointF FIRST_ROW(94, 148);
constexpr int ROW_STEP = 40;

} // namespace

CGameScreenRating::CGameScreenRating()
    : CPaperScreen("RImageTitleRatingA")
{
    for (int i = 0; i < std::ssize(ROW_COLOURS); ++i) {
        auto* row = add<CGameScreenRatingItem>(i + 1, ROW_COLOURS[i]);
        row->setPos(FIRST_ROW + QPointF(0, i * ROW_STEP));
        connect(row, &CGameScreenRatingItem::infoPressed, this, [this, row] {
            // Stored before the report, so that a listener finds the right player in
            // selectedPlayer().
            _player = row->player();
            report(EVENT_PLAYER_INFO);
        });
        _records.push_back(row);
    }
    addButton("RImageButtonMainMenu", EVENT_MAIN_MENU, {MIDDLE, 370});
}

void CGameScreenRating::setPlayers(const std::vector<CGameUserEntity>& players)
{
    // Rows without a player are cleared: two players leave rows 3 to 5 empty. Players beyond the
    // last row are ignored.
    for (std::size_t i = 0; i < _records.size(); ++i)
        _records[i]->setPlayer(i < players.size() ? std::optional(players[i]) : std::nullopt);
}

} // namespace vesk
