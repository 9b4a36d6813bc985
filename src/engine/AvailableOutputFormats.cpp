#include "engine/ImageCodec.h"
#include "model/ImageFormat.h"

namespace ostrel {

const std::vector<OutputFormatMode>& OutputFormatMode::availableCases()
{
    static const std::vector<OutputFormatMode> cases = availableCasesFor(codec::writableTypes());
    return cases;
}

} // namespace ostrel
