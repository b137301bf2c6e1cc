#pragma once

#include "ENGINE/VIEW/CGameDialog.h"

namespace vesk {

/// Tells the user of a failure with one of its preset messages. Its OK reports the event id of the preset shown.
class CMessageErrorBox : public CGameDialog {
    Q_OBJECT

public:
    CMessageErrorBox();

    /// An id without a preset of its own chooses that of EVENT_AUTH_ERROR_CUSTOM.
    void setMessage(int eventID);

    /// Also shows the box, above its siblings.
    void showMessage(int eventID);

private:
    CPictureNode* _presetMessage = addPicture({}, 0);
    CSimpleButton* _buttonOk = addButton("RImageButtonOk", 0, {0, buttonRow()});
};

} // namespace vesk
