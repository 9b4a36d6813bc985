#pragma once

#include "Translatable.h"

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel {

// One fixed sentence a person reads: a stable id scripts can rely on, and its English text, which may
// hold %1…%9 for the variable parts and %n for a count. The Qt side translates the English text in the
// "Reason" context, so each sentence is marked whole with OSTREL_TRANSLATE_NOOP("Reason", …).
struct ReasonText {
    std::string_view id;
    std::string_view english;

    friend bool operator==(const ReasonText&, const ReasonText&) = default;
};

// Why a file was skipped or failed (or what a result leaves out): the sentence with its parts kept
// apart, so it can be shown whole in the reader's language while reports keep the English text.
struct Reason {
    ReasonText text;
    std::vector<std::string> arguments; // %1, %2, … in order; bytes as they are (a path need not be UTF-8)
    int count = -1; // %n, which also picks the plural form; -1 for a text without one
    // A second sentence without variable parts that follows the first, e.g. what happened after it.
    ReasonText then{};

    Reason() = default;
    Reason(ReasonText text, std::vector<std::string> arguments = {}, int count = -1)
        : text(text),
          arguments(std::move(arguments)),
          count(count)
    {
    }

    // Words of another program, shown as they are: there is nothing of ours to translate.
    static Reason verbatim(std::string_view id, std::string words) { return {{id, "%1"}, {std::move(words)}}; }

    bool empty() const { return text.english.empty(); }
    // The English sentence(s), as reports and logs write them.
    std::string english() const;
    // A pattern (the English one or its translation) with the arguments and the count put in.
    std::string filledIn(std::string_view pattern) const;

    friend bool operator==(const Reason&, const Reason&) = default;
    // Compares the English text.
    friend bool operator==(const Reason& reason, std::string_view english) { return reason.english() == english; }
};

std::ostream& operator<<(std::ostream& stream, const Reason& reason);

// The pattern with %1…%9 replaced by the arguments and %n by the count (when not negative), in one
// pass, so an argument that itself holds "%1" stays as it is.
std::string filledIn(std::string_view pattern, const std::vector<std::string>& arguments, int count = -1);

} // namespace ostrel
