#pragma once

#include "ENGINE/VIEW/SCREENS/COMMON/CAccountForm.h"

namespace vesk {

/// Asks for what a new account needs. A device with an identifier is its own login and password, so that there it
/// asks only for the player's name.
class CGameScreenRegistration : public CAccountForm {
    Q_OBJECT

public:
    CGameScreenRegistration();

    /// Without the white space around it.
    QString fullName() const;

private:
    void buildForm();
    void buildForDevice(const QString& identifier);

    CMirroredEdit* _editFullName = nullptr;
    CSimpleButton* _buttonRegistry = nullptr;
};

} // namespace vesk
