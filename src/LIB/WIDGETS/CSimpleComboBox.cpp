/*
 * Pairs a box showing the choice with a CDropDownList holding one row for each item, in the same
 * order, so one index serves both. The highlight lives in the list; the choice is the label and
 * _data that showChoice copies from the highlighted item. A click on the highlighted row, Enter
 * and selectItem all end in choose, which reports the change and then closes the list. What is
 * drawn depends on the items, size, hover and open state, so a change to these is followed by
 * redraw.
 */
#include "LIB/WIDGETS/CSimpleComboBox.h"

#include "LIB/WIDGETS/CDropDownList.h"
#include "PLATFORM/SCENE/CStage.h"
#include "PLATFORM/SCENE/CTextNode.h"

#include <algorithm>

namespace vesk {

namespace {

constexpr int LIST_GAP = 2;
constexpr QRgb SHEEN = 0x202020;

/// Missing, empty, zero or false.
bool isBlank(const QVariant& data)
{
    // A variant made from a type alone holds that type's default, so an int is compared with 0 and
    // a bool with false. The text "0" is not blank.
    return data == QString() || data == QVariant(data.metaType());
}

QPainterPath arrow(qreal side, bool upwards)
{
    // Y grows downwards: for a side of 20 the upward arrow has its tip at y 7 and its base at y
    // 14, from x 5 to 15.
    const qreal apex = side * (upwards ? 0.35 : 0.7);
    const qreal base = side * (upwards ? 0.7 : 0.35);
    QPainterPath path;
    path.addPolygon(QList<QPointF>{{side / 4, base}, {side * 3 / 4, base}, {side / 2, apex}});
    path.closeSubpath();
    return path;
}

} // namespace

CSimpleComboBox::CSimpleComboBox(int width, int height)
    : _textBox(add<CShapeNode>())
    , _textInput(_textBox->add<CTextNode>())
    , _dropdownButton(_textBox->add<CShapeNode>())
    , _dropdownBox(add<CDropDownList>(_style))
{
    _textInput->setX(CBoxStyle::INDENT);
    // Hidden before resize, whose final setDropdown(false) then finds the list closed and reports
    // nothing during construction.
    _dropdownBox->hide();
    resize(width, height);

    connect(_textBox, &CNode::pointerEntered, this, [this] { setHover(true); });
    connect(_textBox, &CNode::pointerLeft, this, [this] { setHover(false); });
    connect(_dropdownButton, &CNode::pointerClicked, this, [this] { setDropdown(!dropdown()); });
    connect(_dropdownBox, &CDropDownList::confirmed, this, &CSimpleComboBox::choose);
    connect(this, &CNode::pointerPressed, this, &CNode::setFocus);
    // The box's own keys only open the list; once it is open, onStageKey takes the keys from the
    // stage.
    connect(this, &CNode::keyPressed, this, [this](int key) {
        if (key == Qt::Key_Down && enabled())
            setDropdown(true);
    });
}

void CSimpleComboBox::addItem(const CSimpleComboBoxItem& item)
{
    if (item.label.isEmpty() || isBlank(item.data))
        return;
    // Item and row are added together, and a refused item adds neither, which keeps the indices
    // equal.
    _items.push_back(item);
    _dropdownBox->addRow(item.label);
    if (length() == 1) {
        setIndex(0);
        // Not choose(), which would report a change.
        showChoice();
    }
    // The first item also enables the box, which alters its colours and cursor.
    redraw();
}

std::optional<CSimpleComboBoxItem> CSimpleComboBox::getItem(int index) const
{
    if (index < 0 || index >= length())
        return std::nullopt;
    return _items[index];
}

void CSimpleComboBox::selectItem(int index)
{
    setIndex(index);
    // Still -1 when there are no items, whatever was asked for. Selecting the current item again
    // does report a change.
    if (this->index() >= 0)
        choose();
}

int CSimpleComboBox::index() const
{
    return _dropdownBox->index();
}

void CSimpleComboBox::setIndex(int index)
{
    _dropdownBox->setIndex(index);
}

bool CSimpleComboBox::dropdown() const
{
    return _dropdownBox->visible();
}

void CSimpleComboBox::setDropdown(bool open)
{
    if (open == dropdown())
        return;
    _dropdownBox->setVisible(open);
    if (open)
        raise();
    // Comes after setVisible because the arrow's direction is read from dropdown().
    redraw();
    // Stays last, as the handler may destroy the box.
    report(open ? EVENT_DROPDOWN : EVENT_CLOSEUP);
}

void CSimpleComboBox::setWidth(int width)
{
    resize(width, _height);
}

void CSimpleComboBox::setHeight(int height)
{
    resize(_width, height);
}

void CSimpleComboBox::attached(CStage& stage)
{
    connect(&stage, &CStage::keyPressed, this, &CSimpleComboBox::onStageKey);
    connect(&stage, &CStage::pointerReleased, this, [this](QPointF position) {
        // The stage gives scene coordinates, which must be mapped to the box's own before the
        // test.
        if (dropdown() && !bounds().contains(mapFromScene(position)))
            setDropdown(false);
    });
}

void CSimpleComboBox::choose()
{
    showChoice();
    // EVENT_CHANGE comes before EVENT_CLOSEUP, and the latter only if the list was open. After
    // false the box is gone and must not be touched.
    if (report(EVENT_CHANGE))
        setDropdown(false);
}

void CSimpleComboBox::showChoice()
{
    // Needs a highlighted row: an index of -1 would read outside _items, so callers make sure of
    // one first.
    const CSimpleComboBoxItem& item = _items[index()];
    _textInput->setText(item.label);
    _data = item.data;
}

void CSimpleComboBox::onStageKey(int key)
{
    if (!enabled() || !dropdown())
        return;
    if (key == Qt::Key_Up || key == Qt::Key_Down)
        _dropdownBox->step(key == Qt::Key_Up ? -1 : 1);
    else if (key == Qt::Key_Return && index() >= 0)
        choose();
    else if (key == Qt::Key_Return)
        setDropdown(false);
}

void CSimpleComboBox::setHover(bool hover)
{
    _hover = hover;
    redraw();
}

void CSimpleComboBox::resize(int width, int height)
{
    height = std::max(height, 0);
    // The button is a square as wide as the box is high, so 10 by 24 becomes 24 by 24 and the
    // button starts at x 0, not at -14.
    width = std::max(width, height);
    if (width == _width && height == _height)
        return;
    _width = width;
    _height = height;

    _textInput->setStyle(_style.text(CBoxStyle::fontSizeFor(height)));
    _textInput->setSize(QSizeF(width - height - CBoxStyle::INDENT, height));
    _dropdownButton->setX(width - height);
    _dropdownBox->setY(height + LIST_GAP);
    _dropdownBox->setRowSize({width, height});
    redraw();
    // Left to the end because closing an open list reports, and the handler may destroy the box.
    setDropdown(false);
}

void CSimpleComboBox::redraw()
{
    const QRgb fill = enabled() ? _style.colorBackground : _style.colorBackgroundDisabled;
    const QRgb border = enabled() ? _style.colorBorder : _style.colorBorderDisabled;
    _textBox->clear();
    _textBox->drawRect(QRectF(0, 0, _width, _height), rgb(fill), stroke(rgb(border)));
    // _hover is kept even while disabled, so a box under the pointer brightens as soon as its
    // first item arrives.
    _textBox->setBrightened(_hover && enabled());

    _dropdownButton->clear();
    // Adding SHEEN raises each colour channel by 0x20, as from 0x808080 to 0xA0A0A0. A channel
    // above 0xDF would carry into the next.
    _dropdownButton->drawRect(QRectF(0, 0, _height, _height),
                              verticalGradient(_height, {{0, border}, {128, border + SHEEN}, {255, border}}));
    _dropdownButton->drawPath(arrow(_height, dropdown()), rgb(_style.colorText), stroke(rgb(_style.colorText)));
    _dropdownButton->setHandCursor(enabled());
}

} // namespace vesk
