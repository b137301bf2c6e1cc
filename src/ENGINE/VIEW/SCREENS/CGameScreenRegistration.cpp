/*
 * Builds one of two forms, depending on whether the device has an identifier. Without one the user
 * fills in the account fields and the name; with one the credentials are fixed and the name is
 * left to enter. Both forms set _editFullName and _buttonRegistry, on which the rest of the class
 * relies.
 */
#include "ENGINE/VIEW/SCREENS/CGameScreenRegistration.h"

#include "LIB/CStringUtils.h"
#include "PLATFORM/DEVICES/CDeviceInfo.h"

namespace vesk {

CGameScreenRegistration::CGameScreenRegistration()
    : CAccountForm("RImageTitleRegistrationA")
{
    if (const QString& identifier = CDeviceInfo::instance().identifier(); identifier.isEmpty())
        buildForm();
    else
        buildForDevice(identifier);

    // The button exists only after one of the two builders has run.
    _buttonRegistry->setEnabled(false);
    connect(this, &CAccountForm::edited, this,
            [this] { _buttonRegistry->setEnabled(!login().isEmpty() && !fullName().isEmpty()); });
}

QString CGameScreenRegistration::fullName() const
{
    return CStringUtils::trim(_editFullName->text());
}

void CGameScreenRegistration::buildForm()
{
    _editFullName = addFormField(*this, "RImageLabelFullName", 290);
    _editFullName->mirror().setImageLabel({});
    _buttonRegistry = addButton("RImageButtonRegistry", EVENT_REGISTRY, RIGHT_BUTTON);
    addButton("RImageButtonLogin", EVENT_LOGIN, LEFT_BUTTON);
}

void CGameScreenRegistration::buildForDevice(const QString& identifier)
{
    _editFullName = addFormField(*this, "RImageLabelFullName", 190);
    _buttonRegistry = addButton("RImageButtonRegistry", EVENT_REGISTRY, {MIDDLE, 370});
    addCentred("RImagePromptRegistration", 260);
    fixCredentials(identifier, CStringUtils::md5(identifier), _editFullName);
}

} // namespace vesk
