/*
 * Adds a prompt and two buttons to the account form, and keeps the sign-up button disabled for as
 * long as the login is empty.
 */
#include "ENGINE/VIEW/SCREENS/CGameScreenSignUp.h"

namespace vesk {

CGameScreenSignUp::CGameScreenSignUp()
    : CAccountForm("RImageTitleSignUpA")
{
    addCentred("RImagePromptSignUp", 275);
    CSimpleButton* signUp = addButton("RImageButtonSignUp", EVENT_SIGNUP, RIGHT_BUTTON);
    addButton("RImageButtonRegistration", EVENT_REGISTRATION, LEFT_BUTTON);

    signUp->setEnabled(false);
    connect(this, &CAccountForm::edited, this, [this, signUp] { signUp->setEnabled(!login().isEmpty()); });
}

} // namespace vesk
