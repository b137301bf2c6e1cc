/*
 * Keeps the login and password fields on a page of their own, so that fixCredentials() can hide
 * both while their texts can still be read. Every field made by addFormField(), here or in a
 * subclass, feeds the one signal edited(). The focus goes to whichever field _firstEdit holds.
 */
#include "ENGINE/VIEW/SCREENS/COMMON/CAccountForm.h"

#include <QRegularExpression>

namespace vesk {

namespace {

constexpr int FIELD_LEFT = 115;
constexpr int FIELD_WIDTH = 370;

} // namespace

// _credentials is declared before the edits, so its page exists when these initialisers add fields
// to it.
CAccountForm::CAccountForm(const QString& title)
    : CPaperScreen(title)
    , _editLogin(addFormField(*_credentials, "RImageLabelLogin", 150))
    , _editPassword(addFormField(*_credentials, "RImageLabelPassword", 220))
    , _firstEdit(_editLogin)
{
    _editPassword->setDisplayAsPassword(true);
}

QString CAccountForm::login() const
{
    static const QRegularExpression FORBIDDEN("[^A-Za-z0-9_-]");
    // Trimming comes before the test, so " ann " gives "ann", while "an n" gives an empty string.
    const QString login = _editLogin->text().trimmed();
    return login.contains(FORBIDDEN) ? QString() : login;
}

void CAccountForm::setVisible(bool visible)
{
    CPaperScreen::setVisible(visible);
    _firstEdit->setFocus();
}

void CAccountForm::attached(CStage& /*stage*/)
{
    _firstEdit->setFocus();
}

CMirroredEdit* CAccountForm::addFormField(CNode& page, const QString& label, int top)
{
    CMirroredEdit* edit = addField(page, label, QPointF(FIELD_LEFT, top), FIELD_WIDTH);
    connect(edit, &CMirroredEdit::changed, this, &CAccountForm::edited);
    return edit;
}

void CAccountForm::fixCredentials(const QString& login, const QString& password, CMirroredEdit* firstEdit)
{
    _editLogin->setText(login);
    _editPassword->setText(password);
    _credentials->hide();
    _firstEdit = firstEdit;
}

} // namespace vesk
