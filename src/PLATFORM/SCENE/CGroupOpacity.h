#pragma once

#include <QGraphicsEffect>
#include <QImage>

class QGraphicsItem;

namespace vesk {

/// Draws an item's children into a layer, and the layer at the item's opacity. Qt's own opacity effect would make that
/// layer as large as everything in the item, a hidden dialog's backdrop included; this one is the size of the window.
class CGroupOpacity : public QGraphicsEffect {
public:
    /// Puts the effect on `item` while that is neither opaque nor clear, and takes it off otherwise.
    static void follow(QGraphicsItem& item);

protected:
    void draw(QPainter* painter) override;

private:
    QImage _layer;
};

} // namespace vesk
