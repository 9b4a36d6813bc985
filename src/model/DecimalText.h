#pragma once

#include <string>

namespace ostrel {

// Fixed-point text of a number, with "." as separator whatever the process locale says, so sizes and
// percentages read the same in the window and on the command line.
std::string fixedDecimalText(double value, int fractionDigits);

} // namespace ostrel
