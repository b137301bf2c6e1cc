#pragma once

#include "LIB/WIDGETS/CComponent.h"
#include "PLATFORM/SCENE/CPictureNode.h"

namespace vesk {

/// The base of every dialog: a sheet of paper on a dark backdrop that keeps the pointer from all below. It starts
/// hidden, with its origin at the paper's centre, in the middle of the drawing area. Its buttons come from addButton();
/// it only reports them, and its owner hides it.
class CGameDialog : public CComponent {
    Q_OBJECT

protected:
    // The backdrop's opacity.
    static constexpr qreal LIGHT_BACKDROP = 0.2;
    static constexpr qreal DARK_BACKDROP = 0.5;

    static constexpr auto SMALL_PAPER = "RImageDialogBgA";
    static constexpr auto LARGE_PAPER = "RImageDialogBgB";

    CGameDialog(qreal backdropOpacity, const QString& paper);

    /// Centred across the paper with its top edge at y `top`, as is any picture that it is given later.
    CPictureNode* addPicture(const CPicture& picture, qreal top);

    /// The heading of a message, in the user's language, with its centre 80 below the paper's top edge.
    void addTitle(const QString& name);

    /// The y of the buttons under a message: 60 above the paper's bottom edge.
    qreal buttonRow() const;

private:
    qreal _paperHeight;
};

} // namespace vesk
