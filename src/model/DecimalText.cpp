/*
 * Writes the digits into a 64-character buffer through std::to_chars, which adds no terminator;
 * text that does not fit becomes "0".
 */
#include "DecimalText.h"

#include <array>
#include <charconv>

namespace ostrel {

std::string fixedDecimalText(double value, int fractionDigits)
{
    std::array<char, 64> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, fractionDigits);
    if (error != std::errc{})
        return "0";
    return std::string(buffer.data(), end);
}

} // namespace ostrel
