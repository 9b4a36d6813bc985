#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ostrel {

// What the preview canvas shows behind the images. Its raw value is its display text.
class BackgroundStyle {
public:
    enum Value : std::uint8_t { checker, light, dark };

    constexpr BackgroundStyle(Value value = checker) : value_(value) {}
    constexpr operator Value() const { return value_; }

    static const std::array<BackgroundStyle, 3>& allCases();
    static std::optional<BackgroundStyle> fromRawValue(std::string_view raw);
    std::string_view rawValue() const;

private:
    Value value_;
};

} // namespace ostrel
