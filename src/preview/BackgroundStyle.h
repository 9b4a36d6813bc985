/*
 * Wraps the preview's backdrop choice in a small value type that converts to and from its
 * enumeration. One macro lists the cases, and PreviewViewModel expands it again for its Backdrop
 * enumeration.
 */
#pragma once

#include "model/PickerEnum.h"

#include <cstdint>
#include <span>

namespace ostrel {

#define OSTREL_BACKGROUND_STYLE_CASES(X) X(checker, Checker) X(light, Light) X(dark, Dark)

// What the preview canvas shows behind the images.
class BackgroundStyle : public PickerEnum<BackgroundStyle> {
public:
    enum Value : std::uint8_t { OSTREL_BACKGROUND_STYLE_CASES(OSTREL_MODEL_CASE) };
    static constexpr const char* labelContext = "BackgroundStyle";

    constexpr BackgroundStyle(Value value = checker) : value_(value) {}
    constexpr operator Value() const { return value_; }
    static std::span<const EnumCase<Value>> cases();

private:
    Value value_;
};

} // namespace ostrel
