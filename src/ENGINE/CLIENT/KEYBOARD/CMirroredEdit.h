#pragma once

#include "ENGINE/CLIENT/KEYBOARD/CInputViewBox.h"

namespace vesk {

/// The edit of every form: softened, and paired with a mirror box that stands on the on-screen keyboard for as long as
/// that is open for the edit. Its owner only places it and listens: `add<CMirroredEdit>(*this, 370, 34, label)`.
class CMirroredEdit : public CSimpleEdit {
    Q_OBJECT

public:
    /// The box becomes a child of `form`, the screen or chat box that the edit is to lie in, at whatever depth.
    CMirroredEdit(CNode& form, int width, int height, const CPicture& label = {});

    CInputViewBox& mirror() const { return *_mirror; }

    /// Also the mirror's.
    void setPrompt(const QString& prompt) override;

Q_SIGNALS:
    /// Enter was pressed; the edit has given up the focus and its mirror is hidden.
    void submitted();

protected:
    void attached(CStage& stage) override;

private:
    void reflect();
    void showMirror(qreal keyboardTop);
    void submit();

    CInputViewBox* _mirror;
};

} // namespace vesk
