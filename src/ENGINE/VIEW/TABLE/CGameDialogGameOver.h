#pragma once

#include "ENGINE/VIEW/TABLE/CGameEndDialog.h"

namespace vesk {

/// The result of a finished game: who has lost, and whether with epaulettes.
class CGameDialogGameOver : public CGameEndDialog {
    Q_OBJECT

public:
    CGameDialogGameOver();

    void setGame(const CGameModel& game) override;

private:
    CPictureNode* _resume = nullptr;
};

} // namespace vesk
