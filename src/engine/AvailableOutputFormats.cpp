/*
 * Asks the codec layer for its writable types on the first call and returns the same list
 * afterwards.
 */
#include "engine/AvailableOutputFormats.h"

#include "engine/ImageCodec.h"

namespace ostrel {

const std::vector<OutputFormatMode>& availableOutputFormatModes()
{
    static const std::vector<OutputFormatMode> cases = OutputFormatMode::availableCasesFor(codec::writableTypes());
    return cases;
}

} // namespace ostrel
