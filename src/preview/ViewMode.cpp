/*
 * Maps view modes to their texts and back through one shared table, so both directions agree.
 */
#include "ViewMode.h"

#include "model/RawValueEnum.h"

namespace ostrel {

namespace {
constexpr RawValueEntry<ViewMode::Value> rawValues[] = {
    {ViewMode::split, "Split Slider"},
    {ViewMode::sideBySide, "Side by Side"},
    {ViewMode::toggle, "Toggle A/B"},
};
} // namespace

// The order is set here, apart from the text table, so a new mode needs an entry in both places.
const std::array<ViewMode, 3>& ViewMode::allCases()
{
    static const std::array<ViewMode, 3> cases{split, sideBySide, toggle};
    return cases;
}

std::optional<ViewMode> ViewMode::fromRawValue(std::string_view raw)
{
    if (auto value = valueForRawValueIn<Value>(rawValues, raw))
        return ViewMode(*value);
    return std::nullopt;
}

std::string_view ViewMode::rawValue() const
{
    return rawValueIn<Value>(rawValues, value_);
}

} // namespace ostrel
