/*
 * Keeps the labels and redraws the whole list from them when a row is added or the row size
 * changes. Clicks and steps move _index through setIndex, while the wheel and steps at a window
 * edge move _firstRow through scrollTo, so wheeling leaves the highlight on its row. A click on
 * the highlighted row only emits confirmed; acting on it is left to the owner.
 */
#include "LIB/WIDGETS/CDropDownList.h"

#include "PLATFORM/SCENE/CTextNode.h"

#include <algorithm>

namespace vesk {

namespace {

constexpr int ROW_COUNT = 3;

} // namespace

CDropDownList::CDropDownList(CBoxStyle style)
    : _style(std::move(style))
{
    _content->setPos(1, 1);
    _content->setPointerEnabled(false);
    connect(this, &CNode::pointerClicked, this, &CDropDownList::click);
    connect(this, &CNode::wheelTurned, this,
            [this](const CPointerEvent& event) { scrollTo(_firstRow + (event.delta > 0 ? -1 : 1)); });
}

void CDropDownList::addRow(const QString& label)
{
    _labels.append(label);
    layOut();
}

void CDropDownList::setRowSize(QSize size)
{
    _rowSize = size;
    layOut();
    scrollTo(0);
}

void CDropDownList::setIndex(int index)
{
    // Without rows both bounds are -1, so the clamp stays valid. At -1 the highlight lies one row
    // above the first, outside the scroll window.
    _index = std::clamp(index, -1, count() - 1);
    _highlight->setY(_index * _rowSize.height());
}

void CDropDownList::step(int direction)
{
    // With five rows, 0 to 2 in view and row 2 highlighted, a step down first brings rows 1 to 3
    // into view and then highlights row 3.
    if (_index == (direction < 0 ? _firstRow : _firstRow + ROW_COUNT - 1))
        scrollTo(_firstRow + direction);
    if (_index + direction >= 0)
        setIndex(_index + direction);
}

void CDropDownList::click(const CPointerEvent& event)
{
    // The cast truncates towards zero, so a click on the top border, just above the content, still
    // counts as row 0.
    const int row = static_cast<int>(_content->mapFromScene(event.position).y() / _rowSize.height());
    if (row == _index)
        Q_EMIT confirmed();
    else
        setIndex(row);
}

void CDropDownList::scrollTo(int firstRow)
{
    // The max is applied last because two rows give an upper limit of -1, which must become 0.
    _firstRow = std::max(std::min(firstRow, count() - ROW_COUNT), 0);
    const int height = _rowSize.height();
    _content->setScrollWindow(QRectF(0, _firstRow * height, _rowSize.width() + 1, ROW_COUNT * height + 1));
}

void CDropDownList::layOut()
{
    const int width = _rowSize.width();
    const int height = _rowSize.height();
    clear();
    drawRect(QRectF(0, 0, width, height * std::min(count(), ROW_COUNT)), rgb(_style.colorBackground),
             stroke(rgb(_style.colorBorder)));
    _highlight->clear();
    _highlight->drawRect(QRectF(0, 0, width - 2, height - 2), rgb(_style.colorSelectedItem));
    setIndex(_index);

    // A font has only whole sizes, so the rows are scaled by what the rounding took or added.
    const int fontSize = std::max(CBoxStyle::fontSizeFor(height), 1);
    // Both floors keep the scale above zero while no row size is set. Each text box is divided by
    // the scale so that it has its intended size once scaled.
    const qreal scale = std::max(height * 0.75, 1.0) / fontSize;
    _rows->removeChildren();
    for (int i = 0; i < count(); ++i) {
        auto* row = _rows->add<CTextNode>(_style.text(fontSize), QSizeF(width - 2 * CBoxStyle::INDENT, height) / scale);
        row->setText(_labels[i]);
        row->setScale(scale);
        row->setPos(CBoxStyle::INDENT, i * height);
    }
}

} // namespace vesk
