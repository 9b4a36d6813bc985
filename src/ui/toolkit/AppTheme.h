#pragma once

#include <array>
#include <cstdint>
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
    std::string_view displayName() const { return rawValue(); }
    std::string_view iconName() const;

private:
    Value value_;
};

} // namespace ostrel
