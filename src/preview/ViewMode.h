#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ostrel {

// How the preview lays out the source and the compressed result. Its raw value is its display text.
class ViewMode {
public:
    enum Value : std::uint8_t { split, sideBySide, toggle };

    constexpr ViewMode(Value value = split) : value_(value) {}
    constexpr operator Value() const { return value_; }

    static const std::array<ViewMode, 3>& allCases();
    static std::optional<ViewMode> fromRawValue(std::string_view raw);
    std::string_view rawValue() const;

private:
    Value value_;
};

} // namespace ostrel
