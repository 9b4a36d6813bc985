#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace ostrel {

// The appearance choice. Its raw value is also its id and its display name.
class AppTheme {
public:
    enum Value : std::uint8_t { system, light, dark };

    constexpr AppTheme(Value value = system) : value_(value) {}
    constexpr operator Value() const { return value_; }

    static const std::array<AppTheme, 3>& allCases();
    static std::optional<AppTheme> fromRawValue(std::string_view raw);

    std::string_view rawValue() const;
    std::string_view id() const { return rawValue(); }
    std::string_view displayName() const { return rawValue(); }
    std::string_view iconName() const;

    // The queue layer knows no GUI; the interface layer registers how an appearance is shown.
    using AppearanceHook = std::function<void(AppTheme)>;
    static void setAppearanceHook(AppearanceHook hook);

    // Shows the theme through the registered hook. Without a hook there is no application to
    // restyle yet, so nothing happens. GUI thread only.
    static void apply(AppTheme theme);

private:
    Value value_;
};

} // namespace ostrel
