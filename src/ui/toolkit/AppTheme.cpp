#include "AppTheme.h"

#include "model/RawValueEnum.h"

namespace ostrel {

namespace {

constexpr RawValueEntry<AppTheme::Value> rawValues[] = {
    {AppTheme::system, "System"},
    {AppTheme::light, "Light"},
    {AppTheme::dark, "Dark"},
};

} // namespace

const std::array<AppTheme, 3>& AppTheme::allCases()
{
    static const std::array<AppTheme, 3> cases{system, light, dark};
    return cases;
}

std::optional<AppTheme> AppTheme::fromRawValue(std::string_view raw)
{
    auto value = valueForRawValueIn<Value>(rawValues, raw);
    if (!value)
        return std::nullopt;
    return AppTheme(*value);
}

std::string_view AppTheme::rawValue() const
{
    return rawValueIn<Value>(rawValues, value_);
}

std::string_view AppTheme::iconName() const
{
    switch (value_) {
    case system:
        return "circle.lefthalf.filled";
    case light:
        return "sun.max.fill";
    case dark:
        return "moon.fill";
    }
    return {};
}

} // namespace ostrel
