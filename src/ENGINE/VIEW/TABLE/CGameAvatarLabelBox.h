#pragma once

#include "PLATFORM/SCENE/CShapeNode.h"
#include "PLATFORM/SCENE/CTextNode.h"

namespace vesk {

/// The name plate under an avatar: a small grey box, centred on the origin, that grows with its text.
class CGameAvatarLabelBox : public CNode {
    Q_OBJECT

public:
    CGameAvatarLabelBox();

    /// Plain text; a long one is wrapped.
    void setText(const QString& text);

private:
    CShapeNode* _box = add<CShapeNode>();
    CTextNode* _label;
};

} // namespace vesk
