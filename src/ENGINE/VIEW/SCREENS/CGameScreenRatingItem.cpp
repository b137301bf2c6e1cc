/*
 * Prints the place, name and dots of a row in one colour and keeps its button at a fixed spot. The
 * width of the full leader, measured once, sets both the button's place and the room that a name
 * and its dots share. setPlayer() redraws the row and hides the button when there is no player.
 */
#include "ENGINE/VIEW/SCREENS/CGameScreenRatingItem.h"

#include "ENGINE/PROTOCOL/CGameEngineEvent.h"
#include "ENGINE/VIEW/FONTS/CFontMistral24pt.h"
#include "ENGINE/VIEW/SCREENS/COMMON/FittedText.h"

namespace vesk {

namespace {

constexpr auto DEFAULT_NAME = ". . . . . . . . . . . . . . . . . . . .";

constexpr qreal TEXT_TOP = -25;
constexpr qreal NAME_LEFT = 40;
constexpr qreal NAME_WIDTH = 325;
/// From the leader's end to the button's centre.
constexpr qreal BUTTON_OFFSET = 24;

} // namespace

CGameScreenRatingItem::CGameScreenRatingItem(int place, int colour)
    : _colour(colour)
    , _widthEmpty(print(DEFAULT_NAME).width())
    , _buttonShowPlayerInfo(add<CSimpleButton>("RImageButtonStatisticC", CGameEngineEvent::EVENT_PLAYER_INFO))
{
    add<CPictureNode>(print(QString("%1.").arg(place)))->setPos(0, TEXT_TOP);
    _imagePlayerName->setPos(NAME_LEFT, TEXT_TOP);
    _buttonShowPlayerInfo->setPos(NAME_LEFT + _widthEmpty + BUTTON_OFFSET, 0);
    connect(_buttonShowPlayerInfo, &CSimpleButton::pressed, this, &CGameScreenRatingItem::infoPressed);
    setPlayer({});
}

void CGameScreenRatingItem::setPlayer(std::optional<CGameUserEntity> player)
{
    _player = std::move(player);
    _buttonShowPlayerInfo->setVisible(_player.has_value());

    const CPicture name = fittedText(NAME_WIDTH, CFontMistral24pt::FONTNAME,
                                     _player ? _player->canonicalName() : QString(), _colour, CFont::CHAR_UPPER);
    _imagePlayerName->setPicture(name);

    // The leader gives way from its left, so that the dots of all rows stand in columns.
    QString dots = DEFAULT_NAME;
    // With a leader 330 wide and a name of 120, characters go until the rest is at most 210 wide.
    // A name wider than the leader makes the limit negative, and the test for an empty text then
    // ends the loop.
    while (!dots.isEmpty() && print(dots).width() > _widthEmpty - name.width())
        dots.remove(0, 1);
    _imageEmpty->setPicture(print(dots));
    // Aligned by its right end, which stays in front of the button whatever the length.
    _imageEmpty->setPos(NAME_LEFT + _widthEmpty - _imageEmpty->width(), TEXT_TOP);
}

CPicture CGameScreenRatingItem::print(const QString& text) const
{
    return CFont::bprintf(CFontMistral24pt::FONTNAME, text, _colour, CFont::CHAR_UPPER);
}

} // namespace vesk
