/*
 * Lays out one radio under each card back, and two check boxes for sound and music. The radio
 * group holds the chosen back, and the check boxes hold the inverse of the mute flags.
 */
#include "ENGINE/VIEW/SCREENS/CGameScreenPreference.h"

#include "ENGINE/VIEW/TABLE/CCardShirtView.h"
#include "ENGINE/VIEW/TABLE/CGamePlayingCardView.h"

namespace vesk {

namespace {

constexpr qreal FIRST_SHIRT_X = 140;
constexpr qreal SHIRT_STEP = 80;

/// From a check box's centre to its label's top-left corner.
constexpr QPointF LABEL_OFFSET(20, 7);

} // namespace

CGameScreenPreference::CGameScreenPreference()
    : CPaperScreen("RImageTitlePreference")
    , _checkboxSound(addSwitch("RImageLabelSound", EVENT_SOUND, {185, 310}))
    , _checkboxMusic(addSwitch("RImageLabelMusic", EVENT_MUSIC, {345, 310}))
{
    add<CCaption>("RImageLabelCardShirt", QPointF(110, 130));
    // A back and its radio are added in the same pass, so the radio's index is the shirt index.
    // The third pair stands at x = 140 + 2 * 80 = 300.
    for (int i = 0; i < CGamePlayingCardView::shirtCount(); ++i) {
        const qreal x = FIRST_SHIRT_X + i * SHIRT_STEP;
        auto* shirt = add<CCardShirtView>();
        shirt->setIndex(i);
        shirt->setPos(x, 200);
        _shirts->addRadio({x, 270});
    }
    addButton("RImageButtonOk", EVENT_PREFERENCE, {MIDDLE, 370});
}

void CGameScreenPreference::setShirtIndex(int index)
{
    _shirts->setIndex(CGamePlayingCardView::clampShirtIndex(index));
}

// Runs from the constructor's initialiser list, so it must not touch members of this class that
// are not yet set. The box starts checked, which means not muted.
CSimpleCheckBox* CGameScreenPreference::addSwitch(const QString& label, int eventID, QPointF centre)
{
    add<CCaption>(label, centre + LABEL_OFFSET);
    CSimpleCheckBox* box = addCheckBox(eventID, centre);
    box->setChecked(true);
    return box;
}

} // namespace vesk
