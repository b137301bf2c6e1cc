/*
 * Opens a file dialog that deletes itself, and ties both its answer and its life to the context.
 */
#include "PLATFORM/DEVICES/CFileDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QStandardPaths>

namespace vesk {

void CFileDialog::open(const Request& request, QObject* context, Chosen chosen)
{
    // The name "Images" with the patterns *.png and *.jpg gives "Images (*.png *.jpg)", the form
    // in which Qt expects a filter.
    const QString filter = QString("%1 (%2)").arg(request.filterName, request.patterns.join(' '));
    auto* dialog = new QFileDialog(QApplication::activeWindow(), request.title,
                                   QStandardPaths::writableLocation(QStandardPaths::HomeLocation), filter);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    // Sent only when a file is accepted, so a cancel calls nothing.
    QObject::connect(dialog, &QFileDialog::fileSelected, context, std::move(chosen));
    QObject::connect(context, &QObject::destroyed, dialog, &QObject::deleteLater);
    dialog->open();
}

} // namespace vesk
