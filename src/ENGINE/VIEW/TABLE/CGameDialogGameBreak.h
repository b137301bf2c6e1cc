#pragma once

#include "ENGINE/VIEW/TABLE/CGameEndDialog.h"

namespace vesk {

/// Tells that a game has broken off, and who has left it.
class CGameDialogGameBreak : public CGameEndDialog {
    Q_OBJECT

public:
    CGameDialogGameBreak();

    void setGame(const CGameModel& game) override;

private:
    CPictureNode* _text = nullptr;
    CPictureNode* _resume = nullptr;
};

} // namespace vesk
