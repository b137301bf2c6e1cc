/*
 * Shows the viewfinder as a dialog that deletes itself, and passes its photo on when it finishes.
 */
#include "PLATFORM/DEVICES/CCamera.h"

#include "PLATFORM/DEVICES/CViewfinder.h"

#include <QApplication>
#include <QCameraDevice>
#include <QMediaDevices>

namespace vesk {

bool CCamera::available() const
{
    return !QMediaDevices::videoInputs().isEmpty();
}

void CCamera::capture(const Texts& texts, QObject* context, Finished finished)
{
    auto* viewfinder = new CViewfinder(texts, QApplication::activeWindow());
    viewfinder->setAttribute(Qt::WA_DeleteOnClose);
    // However the dialog ends, this runs once, while the viewfinder still exists to be asked for
    // its photo.
    QObject::connect(viewfinder, &QDialog::finished, context,
                     [viewfinder, finished = std::move(finished)] { finished(viewfinder->photo()); });
    // With the context gone nobody is left to take the picture, so the viewfinder goes too.
    QObject::connect(context, &QObject::destroyed, viewfinder, &QObject::deleteLater);
    viewfinder->open();
}

} // namespace vesk
