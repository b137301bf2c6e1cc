#pragma once

#include "ENGINE/VIEW/SCREENS/COMMON/CPaperScreen.h"

namespace vesk {

/// What the sign-in and registration screens share: a column of fields that begins with a login and a password.
class CAccountForm : public CPaperScreen {
    Q_OBJECT

public:
    /// Without the white space around it; empty unless it is all Latin letters, digits, "_" and "-".
    QString login() const;

    /// Exactly as typed.
    QString password() const { return _editPassword->text(); }

    void setVisible(bool visible) override;

protected:
    static constexpr QPointF LEFT_BUTTON{215, 370};
    static constexpr QPointF RIGHT_BUTTON{380, 370};

    explicit CAccountForm(const QString& title);

    CMirroredEdit* addFormField(CNode& page, const QString& label, int top);

    /// Fills the login and the password in and hides them, which leaves `firstEdit` to take the focus.
    void fixCredentials(const QString& login, const QString& password, CMirroredEdit* firstEdit);

    void attached(CStage& stage) override;

Q_SIGNALS:
    /// The user has changed the text of one of the fields.
    void edited();

private:
    CNode* _credentials = add();
    CMirroredEdit* _editLogin;
    CMirroredEdit* _editPassword;
    CMirroredEdit* _firstEdit;
};

} // namespace vesk
