/*
 * Turns a file's status into one line of display text, adding the progress or the stored text
 * where the kind has one.
 */
#include "ItemStatus.h"

#include <cmath>

namespace ostrel {

std::string ItemStatus::label() const
{
    switch (kind_) {
    case Kind::ready:
        return "Ready";
    case Kind::processing:
        // Truncates instead of rounding: 0.999 reads 99%, and 100% needs a progress of 1.
        return "Compressing " + std::to_string(static_cast<long long>(std::trunc(progress_ * 100))) + "%";
    case Kind::completed:
        return "Completed";
    case Kind::skipped:
        return text_;
    case Kind::failed:
        return "Failed: " + text_;
    }
    return {};
}

} // namespace ostrel
