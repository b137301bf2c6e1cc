#pragma once

#include <QFont>
#include <QRgb>
#include <QString>

namespace vesk {

/// How a text looks where its markup says nothing else.
struct CTextStyle {
    /// The free margin inside every text field, on each side, in units.
    static constexpr int GUTTER = 2;

    /// "Arial", "Verdana" or "Mistral"; free typefaces serve for them.
    QString family = "Arial";
    /// In units.
    int size = 12;
    QRgb colour = 0x000000;
    bool bold = false;
    Qt::Alignment alignment = Qt::AlignLeft;

    /// Its measures do not depend on the scale at which it is drawn.
    QFont font() const;

    /// `css` as Qt reads it: with the typefaces that serve for "Arial" and "Verdana", and bare font sizes in units.
    static QString resolveStyleSheet(QString css);
};

} // namespace vesk
