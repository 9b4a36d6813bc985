#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>

namespace ostrel {

// Enumerations that label a picker carry their display text as raw value. Each such type lists its
// cases with their raw values once; these helpers answer both directions from that one table.
template <class Enum>
struct RawValueEntry {
    Enum value;
    std::string_view rawValue;
};

template <class Enum>
constexpr std::string_view rawValueIn(std::span<const RawValueEntry<Enum>> table, Enum value)
{
    auto found = std::find_if(table.begin(), table.end(), [&](const auto& e) { return e.value == value; });
    return found == table.end() ? std::string_view{} : found->rawValue;
}

template <class Enum>
constexpr std::optional<Enum> valueForRawValueIn(std::span<const RawValueEntry<Enum>> table, std::string_view raw)
{
    auto found = std::find_if(table.begin(), table.end(), [&](const auto& e) { return e.rawValue == raw; });
    if (found == table.end())
        return std::nullopt;
    return found->value;
}

} // namespace ostrel
