#pragma once

#include "model/ImageFormat.h"

#include <vector>

namespace ostrel {

// The output formats this machine can write: keepOriginal, jpeg and png always; heic and avif exactly
// when the codec layer can write them (OutputFormatMode::availableCasesFor over what it can write).
// Computed once per process.
const std::vector<OutputFormatMode>& availableOutputFormatModes();

} // namespace ostrel
