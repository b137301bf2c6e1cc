#pragma once

#include "ENGINE/VIEW/SCREENS/COMMON/CPaperScreen.h"
#include "ENGINE/VIEW/SCREENS/COMMON/CRadioGroup.h"

namespace vesk {

/// The choice of a card back, and the switches for sounds and music. A press on a switch is only reported: the box
/// changes when its owner sets it.
class CGameScreenPreference : public CPaperScreen {
    Q_OBJECT

public:
    CGameScreenPreference();

    /// The setter brings the index into range.
    int shirtIndex() const { return _shirts->index(); }
    void setShirtIndex(int index);

    bool soundMute() const { return !_checkboxSound->checked(); }
    void setSoundMute(bool mute) { _checkboxSound->setChecked(!mute); }

    bool musicMute() const { return !_checkboxMusic->checked(); }
    void setMusicMute(bool mute) { _checkboxMusic->setChecked(!mute); }

private:
    CSimpleCheckBox* addSwitch(const QString& label, int eventID, QPointF centre);

    CRadioGroup* _shirts = add<CRadioGroup>();
    CSimpleCheckBox* _checkboxSound;
    CSimpleCheckBox* _checkboxMusic;
};

} // namespace vesk
