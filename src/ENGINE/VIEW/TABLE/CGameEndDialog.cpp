/*
 * Lays out what both end dialogs share and keeps the names in a node of their own, so that they
 * can be replaced without touching the rest. A derived setGame() collects names with namesWith()
 * and passes them to showNames() with the heights that suit their number.
 */
#include "ENGINE/VIEW/TABLE/CGameEndDialog.h"

#include "ENGINE/VIEW/FONTS/CFontMistral24pt.h"
#include "LIB/WIDGETS/LocalPicture.h"

#include <algorithm>

namespace vesk {

namespace {

constexpr qreal TITLE_TOP = -115;
constexpr QPointF OK_PLACE(0, 115);
// Longer names are cut, not wrapped or shrunk.
constexpr int MAX_NAME_LENGTH = 20;
constexpr std::array NAME_COLOURS{CFontMistral24pt::RED, CFontMistral24pt::BLUE, CFontMistral24pt::MAGENTA};

} // namespace

CGameEndDialog::CGameEndDialog(const QString& title)
    : CGameDialog(LIGHT_BACKDROP, LARGE_PAPER)
{
    storeEventID(EVENT_NONE);
    addPicture(localPicture(title), TITLE_TOP);
    addButton("RImageButtonOk", EVENT_OK, OK_PLACE);
    _names = add();
    // The clear lower edge of the third name reaches over the button.
    _names->setPointerEnabled(false);
}

QStringList CGameEndDialog::namesWith(const CGameModel& game, CGamePlayer::Status status)
{
    QStringList names;
    for (const CGamePlayer& player : game.players()) {
        if (player.status() == status)
            names.append(LANG::localText(player.name()));
    }
    return names;
}

void CGameEndDialog::showNames(const QStringList& names, std::span<const int> tops)
{
    // Without this, the names of an earlier game would stay under the new ones.
    _names->removeChildren();
    // The shortest of the three lists sets the limit, so none is read past its end: three names
    // with two heights give two pictures.
    for (qsizetype i = 0; i < std::min<qsizetype>({names.size(), std::ssize(tops), std::ssize(NAME_COLOURS)}); ++i) {
        const CPicture name = CFont::bprintf(CFontMistral24pt::FONTNAME, names[i].left(MAX_NAME_LENGTH),
                                             NAME_COLOURS[i], CFont::CHAR_UPPER);
        _names->add<CPictureNode>(name, CPictureNode::TOP_CENTRE)->setY(tops[i]);
    }
}

} // namespace vesk
