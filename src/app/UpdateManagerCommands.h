#pragma once

#include "ui/UpdateCommands.h"

namespace ostrel {

class UpdateManager;

// The menus' update command, carried out by the update manager.
class UpdateManagerCommands : public UpdateCommands {
    Q_OBJECT

public:
    explicit UpdateManagerCommands(UpdateManager& manager, QObject* parent = nullptr);

    void checkForUpdates() override;

private:
    UpdateManager& manager_;
};

} // namespace ostrel
