/*
 * Forwards each update check to a manager held by reference, which must therefore outlive this
 * object.
 */
#include "UpdateManagerCommands.h"

#include "update/UpdateManager.h"

namespace ostrel {

UpdateManagerCommands::UpdateManagerCommands(UpdateManager& manager, QObject* parent)
    : UpdateCommands(parent), manager_(manager)
{
}

void UpdateManagerCommands::checkForUpdates()
{
    manager_.checkForUpdates(true);
}

} // namespace ostrel
