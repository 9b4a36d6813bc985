/*
 * Returns the version string that the loaded libvips reports about itself.
 */
#include "LibvipsVersion.h"

#include <vips/vips.h>

namespace ostrel {

std::string libvipsVersion()
{
    return vips_version_string();
}

} // namespace ostrel
