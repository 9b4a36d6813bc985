/*
 * Computes the percentage saved: 1000 bytes reduced to 250 gives 75, while growth or an empty
 * original gives 0.
 */
#include "engine/EngineResults.h"

#include <algorithm>

namespace ostrel {

double savingsPercent(std::int64_t originalSize, std::int64_t compressedSize)
{
    if (originalSize <= 0)
        return 0;
    const double saved = static_cast<double>(originalSize - compressedSize) / static_cast<double>(originalSize);
    return std::max(0.0, saved * 100.0);
}

} // namespace ostrel
