#include "UpdateDesktopHooks.h"

#include "ui/DesktopServices.h"

#include <QCoreApplication>

namespace ostrel {

UpdateManager::DesktopHooks updateDesktopHooks(DesktopServices& services)
{
    // Not quit(): in Qt 6 that first asks every window to close and gives up when one refuses, and the
    // update window refuses while installing. The hand-off waits for this process to end.
    return {[&services](const QUrl& url) { services.openUrl(url); }, [] { QCoreApplication::exit(0); }};
}

} // namespace ostrel
