#pragma once

#include "ENGINE/VIEW/SCREENS/COMMON/CTextLine.h"
#include "LIB/WIDGETS/CSimpleButton.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace vesk {

/// The buttons and the counter that page through a list, one item to a page. It knows the items by their ids alone,
/// and stays on an item for as long as new lists hold it.
class CPagedList : public CComponent {
    Q_OBJECT

public:
    enum Event : int { EVENT_NEXT = 1001, EVENT_PREV = 1002 };

    /// The buttons are placed by their centres, the counter by the middle of its top edge.
    struct Places {
        QPointF previous;
        QPointF next;
        std::optional<QPointF> counter;
    };

    /// It reports every turn of the page, and nothing else.
    explicit CPagedList(const Places& places);

    template <typename Items, typename ToID>
    void refresh(const Items& items, ToID toID)
    {
        _ids.clear();
        std::ranges::transform(items, std::back_inserter(_ids), toID);
        findCurrent();
    }

    int index() const { return _index; }

    /// The id of the item on the page; while the list is empty, that of the last one shown, or 0.
    int currentID() const { return _currentID; }

private:
    CSimpleButton* addArrow(const QString& name, Event event, QPointF centre);
    void findCurrent();
    void showPage(int index);

    std::vector<int> _ids;
    int _index = 0;
    int _currentID = 0;
    CSimpleButton* _buttonPrev;
    CSimpleButton* _buttonNext;
    CTextLine* _counter = nullptr;
};

} // namespace vesk
