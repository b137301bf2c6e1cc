#pragma once

#include "LIB/WIDGETS/CBoxStyle.h"
#include "PLATFORM/SCENE/CShapeNode.h"

#include <QStringList>

namespace vesk {

/// The list of a combo box: three rows at a time, which scroll, and a highlight on one row or none.
class CDropDownList : public CShapeNode {
    Q_OBJECT

public:
    explicit CDropDownList(CBoxStyle style);

    void addRow(const QString& label);

    /// Also scrolls back to the top.
    void setRowSize(QSize size);

    /// The highlighted row, or -1. A new one is brought into range.
    int index() const { return _index; }
    void setIndex(int index);

    /// Moves the highlight a row up (-1) or down (1), and scrolls if it stood at that end of the window.
    void step(int direction);

Q_SIGNALS:
    /// The highlighted row was clicked.
    void confirmed();

private:
    int count() const { return static_cast<int>(_labels.size()); }
    void click(const CPointerEvent& event);
    void scrollTo(int firstRow);
    void layOut();

    CBoxStyle _style;
    QStringList _labels;
    CNode* _content = add();
    CShapeNode* _highlight = _content->add<CShapeNode>();
    CNode* _rows = _content->add();
    QSize _rowSize;
    int _firstRow = 0;
    int _index = -1;
};

} // namespace vesk
