#pragma once

#include "update/UpdateManager.h"

namespace ostrel {

class DesktopServices;

// The update manager's hooks on this desktop: "Download via Browser" opens the link through the
// desktop services, and a started hand-off ends the application. `services` must outlive the manager.
UpdateManager::DesktopHooks updateDesktopHooks(DesktopServices& services);

} // namespace ostrel
