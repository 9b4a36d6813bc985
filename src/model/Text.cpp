/*
 * Stateless helpers that format numbers and examine or change text byte by byte, without
 * consulting any encoding beyond the UTF-8 check.
 */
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
    // A number whose fixed form needs more than 64 characters, such as 1e80, fails here and reads
    // "0".
    if (error != std::errc{})
        return "0";
    return std::string(buffer.data(), end);
}

std::string_view trimmedWhitespace(std::string_view text)
{
    constexpr std::string_view whitespace = " \t\n\r\v\f";
    const auto first = text.find_first_not_of(whitespace);
    // Text of white space alone ends here, since the subtraction below needs a real first
    // position.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(whitespace) - first + 1);
}

std::string lowerCased(std::string text)
{
    // The unsigned char parameter matters: std::tolower is undefined for the negative values a
    // plain char may hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::size_t utf8SequenceLength(std::string_view text)
{
    if (text.empty())
        return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80)
        return 1;
    // Lead bytes C2–F4 only: C0, C1 and F5–FF never start a well-formed sequence.
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4                                  ? 4
                                                                                               : 0;
    if (length == 0 || text.size() < length)
        return 0;
    // The second byte's range excludes overlong forms, UTF-16 surrogates and code points past U+10FFFF.
    const auto second = static_cast<unsigned char>(text[1]);
    // E0 80 80 would be an overlong form, so after E0 the second byte starts at A0; ED A0 80 would
    // be the surrogate U+D800, so after ED it ends at 9F.
    const unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (second < low || second > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            return 0;
    return length;
}

std::string pathExtension(const std::filesystem::path& path)
{
    // "a.tar.gz" gives "gz"; ".profile" has no extension, and "photo." has a bare dot, so both
    // give "".
    std::string extension = path.filename().extension().string();
    return extension.empty() ? extension : extension.substr(1);
}

} // namespace ostrel
