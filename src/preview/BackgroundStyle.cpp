/*
 * Converts the preview's background choices to and from their display text and lists them in a
 * fixed order.
 */
#include "BackgroundStyle.h"

#include "model/RawValueEnum.h"

namespace ostrel {

namespace {
// Both conversions search this table, so a new case needs a row here as well as a place in
// allCases.
constexpr RawValueEntry<BackgroundStyle::Value> rawValues[] = {
    {BackgroundStyle::checker, "Checker"},
    {BackgroundStyle::light, "Light"},
    {BackgroundStyle::dark, "Dark"},
};
} // namespace

const std::array<BackgroundStyle, 3>& BackgroundStyle::allCases()
{
    static const std::array<BackgroundStyle, 3> cases{checker, light, dark};
    return cases;
}

std::optional<BackgroundStyle> BackgroundStyle::fromRawValue(std::string_view raw)
{
    if (auto value = valueForRawValueIn<Value>(rawValues, raw))
        return BackgroundStyle(*value);
    return std::nullopt;
}

std::string_view BackgroundStyle::rawValue() const
{
    return rawValueIn<Value>(rawValues, value_);
}

} // namespace ostrel
