#pragma once

#include "PLATFORM/DEVICES/CFileDialog.h"

#include <utility>
#include <vector>

namespace vesk {

/// A file dialog that stays open until the test chooses a file.
class CFakeFileDialog : public CStandIn<CFileDialog> {
public:
    /// One for each time that it was opened.
    std::vector<Request> requests;

    /// Throws, which fails the test, when the dialog is not open.
    void choose(const QString& path) { std::exchange(_chosen, {})(path); }

    void open(const Request& request, QObject* /*context*/, Chosen chosen) override
    {
        requests.push_back(request);
        _chosen = std::move(chosen);
    }

private:
    Chosen _chosen;
};

} // namespace vesk
