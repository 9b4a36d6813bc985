#pragma once

#include "ui/UpdateCommands.h"

namespace ostrel::test {

// Stands in for the updater in view tests: counts the checks asked for instead of going online.
class RecordingUpdateCommands : public UpdateCommands {
public:
    using UpdateCommands::UpdateCommands;

    void checkForUpdates() override { ++checksRequested; }

    int checksRequested = 0;
};

} // namespace ostrel::test
