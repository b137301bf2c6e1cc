#pragma once

#include "LIB/WIDGETS/CBoxStyle.h"
#include "LIB/WIDGETS/CComponent.h"

#include <QVariant>

#include <optional>
#include <vector>

namespace vesk {

class CDropDownList;
class CShapeNode;
class CTextNode;

struct CSimpleComboBoxItem {
    QString label;
    QVariant data;
};

/// A box that shows the chosen item, with a list that drops down from it. A row is highlighted by one click and
/// chosen by a second, or by Enter. Its origin is its top-left corner.
class CSimpleComboBox : public CComponent {
    Q_OBJECT

public:
    enum Event : int { EVENT_NONE, EVENT_CHANGE, EVENT_DROPDOWN, EVENT_CLOSEUP };

    explicit CSimpleComboBox(int width = CBoxStyle::DEFAULT_WIDTH, int height = CBoxStyle::DEFAULT_HEIGHT);

    /// Refuses an item whose label or data is empty, zero or false. The first item becomes the choice, unreported.
    void addItem(const CSimpleComboBoxItem& item);
    std::optional<CSimpleComboBoxItem> getItem(int index) const;
    int length() const { return static_cast<int>(_items.size()); }

    /// Of the chosen item; the empty text before any choice.
    const QVariant& data() const { return _data; }

    /// Highlights the row, brought into range, and chooses it. Below 0 it only clears the highlight.
    void selectItem(int index);

    /// The highlighted row, or -1.
    int index() const;
    void setIndex(int index);

    /// Whether the list is open.
    bool dropdown() const;
    void setDropdown(bool open);

    bool enabled() const { return !_items.empty(); }

    // Of the box without its list.
    qreal width() const override { return _width; }
    void setWidth(int width);
    qreal height() const override { return _height; }
    void setHeight(int height);

protected:
    void attached(CStage& stage) override;

private:
    void choose();
    void showChoice();
    void onStageKey(int key);
    void setHover(bool hover);
    void resize(int width, int height);
    void redraw();

    CBoxStyle _style;
    std::vector<CSimpleComboBoxItem> _items;
    QVariant _data = QString();
    CShapeNode* _textBox;
    CTextNode* _textInput;
    CShapeNode* _dropdownButton;
    CDropDownList* _dropdownBox;
    int _width = 0;
    int _height = 0;
    bool _hover = false;
};

} // namespace vesk
