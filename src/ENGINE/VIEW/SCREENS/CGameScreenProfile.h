#pragma once

#include "ENGINE/MODEL/CGameCosts.h"
#include "ENGINE/VIEW/SCREENS/CGameDialogWarning.h"
#include "ENGINE/VIEW/SCREENS/COMMON/CLabelledNumber.h"
#include "ENGINE/VIEW/SCREENS/COMMON/CPaperScreen.h"
#include "ENGINE/VIEW/TABLE/CGameAvatarView.h"

namespace vesk {

/// Where the signed-in user changes name and avatar, sees the balance, or deletes the profile.
class CGameScreenProfile : public CPaperScreen {
    Q_OBJECT

public:
    /// Shows the balance where the server's `costs` ask for one.
    CGameScreenProfile(CGameAvatarImageFactory& avatars, const CGameCosts& costs);

    CGameAvatarView& avatar() const { return *_avatar; }

    /// Exactly as typed. The name that is set counts as the saved one.
    QString userName() const { return _editUserName->text(); }
    void setUserName(const QString& name);

    void setUserBalance(int balance) { _balance->setValue(balance); }

    /// Has the user take a photo or, failing that, choose a file. Returns at once.
    void doLoadAvatar();

    void setVisible(bool visible) override;

protected:
    void attached(CStage& stage) override;

private:
    CSimpleButton* addOwnButton(const QString& name, int eventID, QPointF centre, std::function<void()> action);
    void chooseFile();
    void takePicture(const QString& path);
    void changeAvatar(const QString& source);
    void onAvatarArrived();
    void onWarningAnswered();
    void save();
    void offerSave();
    void offerAvatarDelete();

    CGameAvatarImageFactory& _avatars;
    const CGameCosts& _costs;
    QString _prevUserName;
    bool _avatarChanged = false;
    CGameAvatarView* _avatar;
    CMirroredEdit* _editUserName;
    CLabelledNumber* _balance;
    CSimpleButton* _buttonAvatarDelete;
    CSimpleButton* _buttonProfileSave;
    CSimpleButton* _buttonBalance;
    CGameDialogWarning* _warnBox;
};

} // namespace vesk
