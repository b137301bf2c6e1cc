#pragma once

#include "LIB/WIDGETS/CFramedControl.h"

namespace vesk {

/// A button that shows one of four pictures, centred on its origin.
class CSimpleButton : public CFramedControl {
    Q_OBJECT

public:
    /// Once until the pointer leaves again.
    enum HoverEvent : int { EVENT_MOUSE_HOVER = EVENT_BUTTON_UP + 1, EVENT_MOUSE_OUT };

    CSimpleButton() = default;

    /// Takes the pictures `name` + "Normal", "Hover", "Active" and "Disabled", in the user's language if they carry
    /// text. Without an active picture the hover one serves; the disabled one may be missing too. `name`, such as
    /// "RImageButtonOk", is also its object name.
    explicit CSimpleButton(const QString& name, int buttonID = 0);

protected:
    bool arrive() override;
    bool leave() override;

private:
    bool _hover = false;
};

} // namespace vesk
