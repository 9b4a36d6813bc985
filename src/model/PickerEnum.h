#pragma once

#include "CaseList.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace ostrel {

// One case of a picker's enumeration: its stable id (command line, stored settings, journal, JSON)
// and its English label, a literal marked for translation that the views show translated. Nothing
// compares or stores a label.
template <class Value>
struct EnumCase {
    Value value;
    std::string_view id;
    const char* label;
};

// Ids, labels and the lookup by id for an enumeration `Derived` whose static cases() lists an
// EnumCase for each of its cases, in display order.
template <class Derived>
class PickerEnum {
public:
    static const std::vector<Derived>& allCases()
    {
        static const std::vector<Derived> all = [] {
            std::vector<Derived> cases;
            for (const auto& entry : Derived::cases())
                cases.push_back(Derived(entry.value));
            return cases;
        }();
        return all;
    }

    // Ids are exact: no other spelling or case names a case.
    static std::optional<Derived> fromId(std::string_view id)
    {
        const auto cases = Derived::cases();
        auto found = std::find_if(cases.begin(), cases.end(), [&](const auto& entry) { return entry.id == id; });
        return found == cases.end() ? std::nullopt : std::optional<Derived>(Derived(found->value));
    }

    std::string_view id() const { return entry().id; }
    // Translated on the Qt side with Derived::labelContext as context.
    const char* label() const { return entry().label; }

private:
    const auto& entry() const
    {
        const auto value = static_cast<typename Derived::Value>(static_cast<const Derived&>(*this));
        const auto cases = Derived::cases();
        return *std::find_if(cases.begin(), cases.end(), [&](const auto& entry) { return entry.value == value; });
    }
};

} // namespace ostrel
