/*
 * Supplies the ordered table that ties each backdrop to an identifier and a translatable label;
 * the returned span stays valid because the table has static storage.
 */
#include "BackgroundStyle.h"

#include "model/Translatable.h"

namespace ostrel {

namespace {
constexpr EnumCase<BackgroundStyle::Value> backgroundStyleCases[] = {
    {BackgroundStyle::checker, "checker", OSTREL_TRANSLATE_NOOP("BackgroundStyle", "Checker")},
    {BackgroundStyle::light, "light", OSTREL_TRANSLATE_NOOP("BackgroundStyle", "Light")},
    {BackgroundStyle::dark, "dark", OSTREL_TRANSLATE_NOOP("BackgroundStyle", "Dark")},
};
} // namespace

std::span<const EnumCase<BackgroundStyle::Value>> BackgroundStyle::cases() { return backgroundStyleCases; }

} // namespace ostrel
