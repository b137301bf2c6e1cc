#pragma once

#include "LIB/WIDGETS/CComponent.h"

#include <utility>
#include <vector>

namespace vesk {

/// Collects the event ids that a component reports.
class CReports : public QObject {
public:
    explicit CReports(const CComponent* component)
    {
        connect(component, &CComponent::changed, this, [this, component] { _ids.push_back(component->eventID()); });
    }

    /// Those since the last call.
    std::vector<int> take() { return std::exchange(_ids, {}); }

private:
    std::vector<int> _ids;
};

} // namespace vesk
