#pragma once

#include "ENGINE/MODEL/CGameModel.h"
#include "ENGINE/VIEW/CGameDialog.h"

#include <span>

namespace vesk {

/// The base of the two dialogs that end a game: a title, the names of up to three players, and OK.
class CGameEndDialog : public CGameDialog {
    Q_OBJECT

public:
    enum Event : int { EVENT_NONE = 1000, EVENT_OK = 1001 };

    /// Fills the dialog from the game as it ended.
    virtual void setGame(const CGameModel& game) = 0;

protected:
    /// `title` names a picture that carries text.
    explicit CGameEndDialog(const QString& title);

    /// In seat order and in the user's language.
    static QStringList namesWith(const CGameModel& game, CGamePlayer::Status status);

    /// Shows as many of the names as there are `tops` for, each in a colour of its own.
    void showNames(const QStringList& names, std::span<const int> tops);

private:
    CNode* _names = nullptr;
};

} // namespace vesk
