/*
 * Links open through `services`, held by reference, so it must outlive the hooks; quitting ends
 * Qt's event loop.
 */
#include "UpdateDesktopHooks.h"

#include "ui/DesktopServices.h"

#include <QCoreApplication>

namespace ostrel {

UpdateManager::DesktopHooks updateDesktopHooks(DesktopServices& services)
{
    return {[&services](const QUrl& url) { services.openUrl(url); }, [] { QCoreApplication::quit(); }};
}

} // namespace ostrel
