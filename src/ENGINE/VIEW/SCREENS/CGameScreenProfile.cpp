/*
 * Edits the name and avatar and decides when saving and deleting are on offer. A new picture comes
 * from the camera or a file dialog, passes through takePicture() and ends in changeAvatar(), which
 * also serves deletion with an empty source. Unsaved work is tracked by _avatarChanged and by
 * comparing the field with _prevUserName. Both deletions first go through the shared warning box,
 * and onWarningAnswered() carries them out.
 */
#include "ENGINE/VIEW/SCREENS/CGameScreenProfile.h"

#include "ENGINE/CLIENT/CGameAvatarImageFactory.h"
#include "PLATFORM/DEVICES/CCamera.h"
#include "PLATFORM/DEVICES/CFileDialog.h"

namespace vesk {

CGameScreenProfile::CGameScreenProfile(CGameAvatarImageFactory& avatars, const CGameCosts& costs)
    : CPaperScreen("RImageTitleProfile")
    , _avatars(avatars)
    , _costs(costs)
    , _avatar(add<CGameAvatarView>(avatars))
    , _editUserName(addField(*this, "RImageLabelFullName", {215, 180}, 285))
    , _balance(add<CLabelledNumber>("RImageLabelBalance", QPointF(215, 235)))
{
    _avatar->setPos(150, 210);
    connect(_avatar, &CGameAvatarView::changed, this, &CGameScreenProfile::onAvatarArrived);
    connect(_editUserName, &CMirroredEdit::changed, this, &CGameScreenProfile::offerSave);

    addButton("RImageButtonAvatarLoad", EVENT_AVATAR_LOAD, {125, 300});
    _buttonAvatarDelete = addOwnButton("RImageButtonAvatarDelete", EVENT_AVATAR_DELETE, {175, 300},
                                       [this] { _warnBox->showMessage(CGameDialogWarning::ID_MESSAGE_AVATAR_DELETE); });
    addButton("RImageButtonInfo", EVENT_PLAYER_INFO, {240, 300});
    addOwnButton("RImageButtonProfileDelete", EVENT_PROFILE_DELETE, {430, 300},
                 [this] { _warnBox->showMessage(CGameDialogWarning::ID_MESSAGE_PROFILE_DELETE); });
    _buttonProfileSave = addOwnButton("RImageButtonProfileSave", EVENT_PROFILE_SAVE, {480, 300}, [this] { save(); });
    _buttonBalance = addButton("RImageButtonBalance", EVENT_BALANCE, {480, 240});
    addButton("RImageButtonMainMenu", EVENT_MAIN_MENU, {MIDDLE, 370});

    // Added after the other widgets, so that the box lies over them.
    _warnBox = add<CGameDialogWarning>();
    connect(_warnBox, &CGameDialogWarning::changed, this, &CGameScreenProfile::onWarningAnswered);

    // The button pointers have no initial value, so these two calls must come after the buttons
    // are created. With both names still empty, saving starts disabled.
    offerSave();
    offerAvatarDelete();
}

/// A button whose press the screen handles itself, in place of reporting it.
CSimpleButton* CGameScreenProfile::addOwnButton(const QString& name, int eventID, QPointF centre,
                                                std::function<void()> action)
{
    auto* button = add<CSimpleButton>(name, eventID);
    button->setPos(centre);
    connect(button, &CSimpleButton::pressed, this, std::move(action));
    return button;
}

void CGameScreenProfile::setUserName(const QString& name)
{
    _editUserName->setText(name);
    _prevUserName = name;
}

void CGameScreenProfile::setVisible(bool visible)
{
    CPaperScreen::setVisible(visible);
    if (!visible)
        return;
    // The costs are held by reference and read again whenever the screen is shown, so a change to
    // them takes effect at the next showing. The button also needs an address to lead to.
    _balance->setVisible(_costs.anyCost());
    _buttonBalance->setVisible(_costs.anyCost() && !_costs.balanceURL().isEmpty());
    // A picture that is at hand already, or cannot be had at all, never arrives; it must be removable all the same.
    offerAvatarDelete();
}

void CGameScreenProfile::attached(CStage& /*stage*/)
{
    _editUserName->setFocus();
}

void CGameScreenProfile::doLoadAvatar()
{
    CCamera& camera = CCamera::instance();
    if (!camera.available()) {
        chooseFile();
        return;
    }

    const CCamera::Texts texts{
        .title = LANG::localText("ru|Снимок для аватара||en|Take a photo"),
        .shoot = LANG::localText("ru|Снять||en|Shoot"),
        .cancel = LANG::localText("ru|Отмена||en|Cancel"),
    };
    // The answer comes through the callback. No path at all falls back to the file dialog, while
    // an empty path goes to takePicture(), which ignores it.
    camera.capture(texts, this, [this](const std::optional<QString>& path) {
        if (path)
            takePicture(*path);
        else
            chooseFile();
    });
}

void CGameScreenProfile::chooseFile()
{
    const CFileDialog::Request request{
        .title = LANG::getString("LANG_SELECT_AVATAR_LOAD"),
        .filterName = LANG::getString("LANG_FILE_IMAGES"),
        .patterns = {"*.jpg", "*.png", "*.gif", "*.bmp"},
    };
    CFileDialog::instance().open(request, this, [this](const QString& path) { takePicture(path); });
}

void CGameScreenProfile::takePicture(const QString& path)
{
    // An empty path or the picture already shown changes nothing, so saving is not offered for it.
    if (path.isEmpty() || path == _avatar->imageSrc())
        return;
    // The path doubles as the image source: the factory is given the file first, then the view is
    // set to the same string.
    _avatars.loadChosenFile(path);
    changeAvatar(path);
}

// An empty `source` removes the avatar: saving becomes possible, and the delete button is disabled
// because nothing is left to delete.
void CGameScreenProfile::changeAvatar(const QString& source)
{
    _avatar->setImageSrc(source);
    _avatarChanged = true;
    offerSave();
    offerAvatarDelete();
}

void CGameScreenProfile::onAvatarArrived()
{
    _avatarChanged = true;
    offerAvatarDelete();
}

void CGameScreenProfile::onWarningAnswered()
{
    _warnBox->hide();
    if (_warnBox->eventID() != EVENT_OK)
        return;
    // This screen asks only two questions, so any other message means the profile. Removing the
    // avatar just clears the picture and waits for a save, whereas deleting the profile is
    // reported at once.
    if (_warnBox->msgID() == CGameDialogWarning::ID_MESSAGE_AVATAR_DELETE)
        changeAvatar({});
    else
        report(EVENT_PROFILE_DELETE);
}

// The current state counts as saved, and the button is disabled, before the event goes out. The
// outcome of the save is not awaited here.
void CGameScreenProfile::save()
{
    _prevUserName = userName();
    _avatarChanged = false;
    offerSave();
    report(EVENT_PROFILE_SAVE);
}

void CGameScreenProfile::offerSave()
{
    // Typing the old name back disables the button again, unless the avatar has changed as well.
    _buttonProfileSave->setEnabled(_avatarChanged || userName() != _prevUserName);
}

void CGameScreenProfile::offerAvatarDelete()
{
    _buttonAvatarDelete->setEnabled(!_avatar->imageSrc().isEmpty());
}

} // namespace vesk
