/*
 * Keeps one radio checked by moving the mark from the old index to the new one, for a press and a
 * call alike.
 */
#include "ENGINE/VIEW/SCREENS/COMMON/CRadioGroup.h"

namespace vesk {

void CRadioGroup::addRadio(QPointF centre)
{
    auto* radio = add<CSimpleRadioButton>("RImageRadioButton");
    radio->index = static_cast<int>(_radios.size());
    radio->setPos(centre);
    radio->setChecked(radio->index == _index);
    connect(radio, &CSimpleRadioButton::pressed, this, [this, radio] { setIndex(radio->index); });
    _radios.push_back(radio);
}

void CRadioGroup::setIndex(int index)
{
    // Setting the current index again emits nothing, and an empty group stops here before _radios
    // is indexed.
    if (index == _index || index < 0 || index >= std::ssize(_radios))
        return;
    _radios[_index]->setChecked(false);
    _index = index;
    _radios[_index]->setChecked(true);
    Q_EMIT chosen(index);
}

} // namespace vesk
