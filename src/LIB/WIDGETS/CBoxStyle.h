#pragma once

#include "PLATFORM/SCENE/CTextStyle.h"

namespace vesk {

/// The look that the edit and the combo box share.
struct CBoxStyle {
    static constexpr int DEFAULT_WIDTH = 100;
    static constexpr int DEFAULT_HEIGHT = 24;

    /// From the box's left edge to its text field.
    static constexpr int INDENT = 2;

    QRgb colorText = 0x404040;
    QRgb colorBackground = 0xFFFFFF;
    QRgb colorBorder = 0x4080C0;
    QRgb colorBackgroundDisabled = 0xC0C0C0;
    QRgb colorBorderDisabled = 0x808080;
    QRgb colorSelectedItem = 0xC0C0F0;
    QRgb colorPrompt = 0xA0A0A0;
    QString fontFamily = "Arial";

    /// Three quarters of the box's height, halves upward.
    static constexpr int fontSizeFor(int height) { return (height * 3 + 2) / 4; }

    CTextStyle text(int size) const { return {fontFamily, size, colorText}; }
    CTextStyle prompt(int size) const { return {fontFamily, size, colorPrompt}; }
};

} // namespace vesk
