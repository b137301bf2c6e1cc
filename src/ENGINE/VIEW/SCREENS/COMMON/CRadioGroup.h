#pragma once

#include "LIB/WIDGETS/CSimpleRadioButton.h"

#include <vector>

namespace vesk {

/// Radio buttons of which exactly one is checked, the first one to begin with.
class CRadioGroup : public CNode {
    Q_OBJECT

public:
    void addRadio(QPointF centre);

    int index() const { return _index; }

    /// As a press on that radio. An index without a radio is ignored.
    void setIndex(int index);

Q_SIGNALS:
    /// Another radio has become the checked one.
    void chosen(int index);

private:
    std::vector<CSimpleRadioButton*> _radios;
    int _index = 0;
};

} // namespace vesk
