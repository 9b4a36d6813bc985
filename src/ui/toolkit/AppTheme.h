#pragma once

#include "model/PickerEnum.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace ostrel {

#define OSTREL_APP_THEME_CASES(X) X(system, System) X(light, Light) X(dark, Dark)

// The appearance choice.
class AppTheme : public PickerEnum<AppTheme> {
public:
    enum Value : std::uint8_t { OSTREL_APP_THEME_CASES(OSTREL_MODEL_CASE) };
    static constexpr const char* labelContext = "AppTheme";

    constexpr AppTheme(Value value = system) : value_(value) {}
    constexpr operator Value() const { return value_; }

    static std::span<const EnumCase<Value>> cases();
    // By id, or by the English label that versions before ids stored.
    static std::optional<AppTheme> fromStoredText(std::string_view text);

    std::string_view iconName() const;

private:
    Value value_;
};

} // namespace ostrel
