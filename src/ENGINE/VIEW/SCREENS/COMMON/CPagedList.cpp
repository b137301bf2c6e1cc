/*
 * Turns pages over a list of ids and keeps the buttons, the counter and the current id in step. An
 * arrow and refresh() both end in showPage(), which alone changes the index.
 */
#include "ENGINE/VIEW/SCREENS/COMMON/CPagedList.h"

namespace vesk {

namespace {

constexpr int COUNTER_WIDTH = 100;

} // namespace

CPagedList::CPagedList(const Places& places)
    : _buttonPrev(addArrow("RImageButtonPrevA", EVENT_PREV, places.previous))
    , _buttonNext(addArrow("RImageButtonNextA", EVENT_NEXT, places.next))
{
    if (places.counter) {
        const CTextStyle style{.family = "Verdana", .size = 16, .alignment = Qt::AlignHCenter};
        _counter = add<CTextLine>(style, *places.counter, COUNTER_WIDTH);
    }
    showPage(0);
}

CSimpleButton* CPagedList::addArrow(const QString& name, Event event, QPointF centre)
{
    auto* button = add<CSimpleButton>(name, event);
    button->setPos(centre);
    connect(button, &CSimpleButton::pressed, this, [this, event] {
        // The page turns before the report, so whoever handles the event already reads the new
        // index and id.
        showPage(_index + (event == EVENT_NEXT ? 1 : -1));
        report(event);
    });
    return button;
}

void CPagedList::findCurrent()
{
    const auto current = std::ranges::find(_ids, _currentID);
    // With 7 current, a new list 7, 9 shows page 0 and 5, 7, 9 shows page 1. If 7 is gone, the
    // first page is shown.
    showPage(current == _ids.end() ? 0 : static_cast<int>(current - _ids.begin()));
}

void CPagedList::showPage(int index)
{
    const auto count = static_cast<int>(_ids.size());
    _index = index;
    // An empty list leaves the id alone, so the same item is found again if a later list holds it.
    if (index < count)
        _currentID = _ids.at(index);

    _buttonPrev->setVisible(index > 0);
    _buttonNext->setVisible(index + 1 < count);
    if (_counter)
        _counter->setLine(count > 1 ? QString("%1/%2").arg(index + 1).arg(count) : QString());
}

} // namespace vesk
