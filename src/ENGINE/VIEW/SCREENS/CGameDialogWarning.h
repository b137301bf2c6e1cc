#pragma once

#include "ENGINE/VIEW/CGameDialog.h"

namespace vesk {

/// Asks before something is deleted. Reports EVENT_OK for Yes and EVENT_CANCEL for No.
class CGameDialogWarning : public CGameDialog {
    Q_OBJECT

public:
    enum Message : int { ID_MESSAGE_AVATAR_DELETE, ID_MESSAGE_PROFILE_DELETE };

    CGameDialogWarning();

    int msgID() const { return _presetIndex; }

    /// An id that is not a Message leaves the last one.
    void setMessage(int msgID);

    /// Also shows the dialog, above its siblings.
    void showMessage(int msgID);

private:
    CPictureNode* _presetMessage = addPicture({}, 0);
    int _presetIndex = ID_MESSAGE_AVATAR_DELETE;
};

} // namespace vesk
