#pragma once

#include "model/PickerEnum.h"

#include <cstdint>
#include <span>

namespace ostrel {

#define OSTREL_VIEW_MODE_CASES(X) X(split, Split) X(sideBySide, SideBySide) X(toggle, Toggle)

// How the preview lays out the source and the compressed result.
class ViewMode : public PickerEnum<ViewMode> {
public:
    enum Value : std::uint8_t { OSTREL_VIEW_MODE_CASES(OSTREL_MODEL_CASE) };
    static constexpr const char* labelContext = "ViewMode";

    constexpr ViewMode(Value value = split) : value_(value) {}
    constexpr operator Value() const { return value_; }
    static std::span<const EnumCase<Value>> cases();

private:
    Value value_;
};

} // namespace ostrel
