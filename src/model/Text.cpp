#include "Text.h"

#include <algorithm>
#include <array>
#include <cctype>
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

std::string_view trimmedWhitespace(std::string_view text)
{
    constexpr std::string_view whitespace = " \t\n\r\v\f";
    const auto first = text.find_first_not_of(whitespace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(whitespace) - first + 1);
}

std::string lowerCased(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string pathExtension(const std::filesystem::path& path)
{
    std::string extension = path.filename().extension().string();
    return extension.empty() ? extension : extension.substr(1);
}

} // namespace ostrel
