#pragma once

#include "DelayedAction.h"
#include "engine/EngineResults.h"
#include "engine/RgbaImage.h"
#include "model/CompressionOptions.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

namespace ostrel {

// What the preview model needs from outside: the engine's in-memory preview and display decode,
// somewhere to run them away from the GUI thread, and delayed actions on the GUI thread. `engine()`
// is the real set; tests put in stand-ins where they must decide when things finish.
struct PreviewBackend {
    using GeneratePreview = std::function<PreviewOutcome(const std::filesystem::path& sourceURL,
                                                         const CompressionOptions& options, std::stop_token stop)>;
    using DisplayImage = std::function<std::optional<RgbaImage>(const std::filesystem::path& fileURL)>;
    using MakeDelayedAction = std::function<std::unique_ptr<DelayedAction>()>;
    // Runs `work` on a worker thread, then `deliver` on the GUI thread.
    using RunInBackground = std::function<void(std::function<void()> work, std::function<void()> deliver)>;

    GeneratePreview generatePreview;
    DisplayImage displayImage;
    MakeDelayedAction makeDelayedAction;
    RunInBackground runInBackground;

    // The shared image engine on a thread pool of the application, and timers.
    static PreviewBackend engine();
};

} // namespace ostrel
