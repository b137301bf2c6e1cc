#pragma once

#include "PLATFORM/CService.h"

#include <QObject>
#include <QStringList>

#include <functional>

namespace vesk {

/// The system's dialog for choosing a file to open.
class CFileDialog : public CService<CFileDialog> {
public:
    struct Request {
        QString title;
        QString filterName;
        QStringList patterns; ///< such as "*.png"
    };

    using Chosen = std::function<void(const QString& path)>;

    /// Returns at once. `chosen` gets the file's full path, unless the user cancels or `context` is destroyed first.
    virtual void open(const Request& request, QObject* context, Chosen chosen);
};

} // namespace vesk
