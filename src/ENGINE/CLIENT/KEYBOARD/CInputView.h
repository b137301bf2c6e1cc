#pragma once

#include "LIB/WIDGETS/CSimpleEdit.h"

namespace vesk {

/// An edit that shows a text and cannot be typed into.
class CInputView : public CSimpleEdit {
    Q_OBJECT

public:
    explicit CInputView(int width = CBoxStyle::DEFAULT_WIDTH, int height = CBoxStyle::DEFAULT_HEIGHT)
        : CSimpleEdit(width, height)
    {
        textInput().setReadOnly(true);
    }
};

} // namespace vesk
