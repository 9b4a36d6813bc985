#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ostrel {

// A random (version 4) UUID. Text form is the canonical 8-4-4-4-12 upper-case hex.
class Uuid {
public:
    Uuid() = default; // the nil UUID

    static Uuid random();
    static std::optional<Uuid> fromString(std::string_view text);

    std::string toString() const;
    bool isNull() const;

    friend auto operator<=>(const Uuid&, const Uuid&) = default;

    const std::array<std::uint8_t, 16>& bytes() const { return bytes_; }

private:
    std::array<std::uint8_t, 16> bytes_{};
};

} // namespace ostrel

template <>
struct std::hash<ostrel::Uuid> {
    std::size_t operator()(const ostrel::Uuid& uuid) const noexcept;
};
