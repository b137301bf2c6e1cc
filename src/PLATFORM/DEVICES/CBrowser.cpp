/*
 * Passes an address to the desktop only if it is valid, names a host and has a web scheme.
 */
#include "PLATFORM/DEVICES/CBrowser.h"

#include <QDesktopServices>

namespace vesk {

void CBrowser::openPage(const QString& address)
{
    const QUrl url(address);
    if (url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https"))
        open(url);
}

void CBrowser::open(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}

} // namespace vesk
