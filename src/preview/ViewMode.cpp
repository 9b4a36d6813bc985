/*
 * Pairs each preview layout with a text name and a translatable label in a constant table of
 * static lifetime, so the returned span stays valid.
 */
#include "ViewMode.h"

#include "model/Translatable.h"

namespace ostrel {

namespace {
constexpr EnumCase<ViewMode::Value> viewModeCases[] = {
    {ViewMode::split, "split", OSTREL_TRANSLATE_NOOP("ViewMode", "Split Slider")},
    {ViewMode::sideBySide, "side-by-side", OSTREL_TRANSLATE_NOOP("ViewMode", "Side by Side")},
    {ViewMode::toggle, "toggle", OSTREL_TRANSLATE_NOOP("ViewMode", "Toggle A/B")},
};
} // namespace

std::span<const EnumCase<ViewMode::Value>> ViewMode::cases() { return viewModeCases; }

} // namespace ostrel
