#pragma once

#include <string>

namespace ostrel {

// The version of the libvips this program runs with, e.g. "8.14.1".
std::string libvipsVersion();

} // namespace ostrel
