#pragma once

#include "ENGINE/CLIENT/KEYBOARD/CMirroredEdit.h"
#include "ENGINE/PROTOCOL/CGameEngineEvent.h"
#include "ENGINE/VIEW/CGameScreenObject.h"
#include "ENGINE/VIEW/SCREENS/COMMON/CCaption.h"
#include "LIB/WIDGETS/CSimpleButton.h"
#include "LIB/WIDGETS/CSimpleCheckBox.h"

namespace vesk {

/// A screen that is written on the sheet of paper, and the furniture that such screens share.
class CPaperScreen : public CGameScreenObject {
    Q_OBJECT

protected:
    using enum CGameEngineEvent::ID;

    static constexpr int MIDDLE = WIDTH / 2;
    static constexpr int FIELD_HEIGHT = 34;
    /// From the top of a field's label to the top of the field.
    static constexpr QPointF LABEL_ROOM{0, 20};

    /// `title` names a caption, or is empty.
    explicit CPaperScreen(const QString& title);

    /// A caption in the middle of the sheet, or of one of its pages.
    static CCaption* addCentred(CNode& page, const QString& name, qreal top);
    CCaption* addCentred(const QString& name, qreal top) { return addCentred(*this, name, top); }

    /// An edit with its top-left corner at `place`, the caption `label` above it, and its keyboard mirror.
    CMirroredEdit* addField(CNode& page, const QString& label, QPointF place, int width);

    /// A check box whose presses are reported as `eventID`.
    CSimpleCheckBox* addCheckBox(int eventID, QPointF centre);

    /// The caption `prefix` with the digit of a game type; none for a number that is no game type.
    static QString variantCaption(const QString& prefix, int gameType);
};

} // namespace vesk
