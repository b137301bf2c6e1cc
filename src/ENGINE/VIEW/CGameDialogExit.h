#pragma once

#include "ENGINE/VIEW/CGameDialog.h"

namespace vesk {

/// Asks a signed-in user whether to leave the application. Reports EVENT_EXIT or EVENT_CANCEL.
class CGameDialogExit : public CGameDialog {
    Q_OBJECT

public:
    CGameDialogExit();
};

} // namespace vesk
