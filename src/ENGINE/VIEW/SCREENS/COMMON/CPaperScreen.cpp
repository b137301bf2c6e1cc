/*
 * Puts a title on the paper background and makes the captions, fields and check boxes that screens
 * place on it. The helpers that take a page add their nodes to that page, so a screen can hide a
 * group of them together.
 */
#include "ENGINE/VIEW/SCREENS/COMMON/CPaperScreen.h"

#include "ENGINE/MODEL/CGameModel.h"

namespace vesk {

namespace {

constexpr int TITLE_Y = 90;

} // namespace

CPaperScreen::CPaperScreen(const QString& title)
    : CGameScreenObject("RImageBackgroundB")
{
    add<CCaption>(title, QPointF(MIDDLE, TITLE_Y), CCaption::CENTRE);
}

CCaption* CPaperScreen::addCentred(CNode& page, const QString& name, qreal top)
{
    return page.add<CCaption>(name, QPointF(MIDDLE, top), CCaption::TOP_CENTRE);
}

CMirroredEdit* CPaperScreen::addField(CNode& page, const QString& label, QPointF place, int width)
{
    // A field at (115, 150) has its label at (115, 130). The caption is made first because the
    // edit is given its picture.
    const auto* caption = page.add<CCaption>(label, place - LABEL_ROOM);
    auto* edit = page.add<CMirroredEdit>(*this, width, FIELD_HEIGHT, caption->picture());
    edit->setObjectName(label);
    edit->setPos(place);
    return edit;
}

CSimpleCheckBox* CPaperScreen::addCheckBox(int eventID, QPointF centre)
{
    auto* box = add<CSimpleCheckBox>("RImageCheckboxA", eventID);
    box->setPos(centre);
    connect(box, &CSimpleCheckBox::pressed, this, [this, eventID] { report(eventID); });
    return box;
}

QString CPaperScreen::variantCaption(const QString& prefix, int gameType)
{
    // An empty name makes a CCaption show nothing.
    return CGameModel::isGameType(gameType) ? prefix + QString::number(gameType) : QString();
}

} // namespace vesk
