#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ostrel {

// Fixed-point text of a number, with "." as separator whatever the process locale says, so sizes and
// percentages read the same in the window and on the command line.
std::string fixedDecimalText(double value, int fractionDigits);

// The text without white space and line breaks at either end.
std::string_view trimmedWhitespace(std::string_view text);

std::string lowerCased(std::string text);

// The length of the well-formed UTF-8 sequence (one code point) that starts the text; 0 when the
// text is empty or starts with a byte that is not part of one. File names on Linux are bytes and need
// not be UTF-8; callers that must keep every byte escape the others one by one.
std::size_t utf8SequenceLength(std::string_view text);

// The last extension of the path's file name without its dot, letters as spelled ("" when none).
std::string pathExtension(const std::filesystem::path& path);

} // namespace ostrel
