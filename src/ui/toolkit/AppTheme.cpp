/*
 * Holds the table of themes and the lookups on it: stored text to theme, and theme to icon name.
 */
#include "AppTheme.h"

#include "model/Translatable.h"

namespace ostrel {

namespace {

// The labels stay in English here, because fromStoredText compares stored text with them.
constexpr EnumCase<AppTheme::Value> themeCases[] = {
    {AppTheme::system, "system", OSTREL_TRANSLATE_NOOP("AppTheme", "System")},
    {AppTheme::light, "light", OSTREL_TRANSLATE_NOOP("AppTheme", "Light")},
    {AppTheme::dark, "dark", OSTREL_TRANSLATE_NOOP("AppTheme", "Dark")},
};

} // namespace

std::span<const EnumCase<AppTheme::Value>> AppTheme::cases() { return themeCases; }

std::optional<AppTheme> AppTheme::fromStoredText(std::string_view text)
{
    // Ids go first: "dark" is found here, while "Dark" falls through to the labels below, which
    // must match exactly.
    if (auto theme = fromId(text))
        return theme;
    // Released versions stored the English label, which was also the id then.
    for (const auto& entry : themeCases)
        if (text == entry.label)
            return AppTheme(entry.value);
    return std::nullopt;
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
    // Reached only by a value outside the three cases.
    return {};
}

} // namespace ostrel
