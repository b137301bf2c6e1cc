#pragma once

#include "PLATFORM/StartFailure.h"

#include <QDialog>

class QTextBrowser;

namespace vesk {

/// Tells the player, in the game's language, why the game cannot start, where to look and what to do. It is a window
/// of its own, since the failure may come before the game's window has anything to show, and it is shown over that
/// window, which it keeps from taking input.
class CStartFailureWindow : public QDialog {
public:
    CStartFailureWindow(const CStartFailure& failure, QWidget* parent);

    /// All that it says, as plain text.
    QString text() const;

private:
    QTextBrowser* _message;
};

} // namespace vesk
