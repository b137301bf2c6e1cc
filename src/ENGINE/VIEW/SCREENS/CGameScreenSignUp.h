#pragma once

#include "ENGINE/VIEW/SCREENS/COMMON/CAccountForm.h"

namespace vesk {

/// Asks for the login and the password of an account that exists.
class CGameScreenSignUp : public CAccountForm {
    Q_OBJECT

public:
    CGameScreenSignUp();
};

} // namespace vesk
