/*
 * Turns a reason's pattern, arguments and count into the sentence a person reads.
 */
#include "Reason.h"

#include <ostream>

namespace ostrel {

std::string filledIn(std::string_view pattern, const std::vector<std::string>& arguments, int count)
{
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // A placeholder with nothing to fill it stays as written: %n when the count is negative,
        // %2 when there is one argument. Only one digit is read, so "%10" is argument 1 followed
        // by "0".
        if (pattern[i] == '%' && next == 'n' && count >= 0) {
            text += std::to_string(count);
            ++i;
        } else if (pattern[i] == '%' && next >= '1' && next <= '9'
                   && static_cast<std::size_t>(next - '1') < arguments.size()) {
            text += arguments[static_cast<std::size_t>(next - '1')];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::string Reason::filledIn(std::string_view pattern) const
{
    return ostrel::filledIn(pattern, arguments, count);
}

std::string Reason::english() const
{
    std::string sentence = filledIn(text.english);
    // The second sentence is appended unfilled, since it has no variable parts.
    if (!then.english.empty())
        sentence += " " + std::string(then.english);
    return sentence;
}

std::ostream& operator<<(std::ostream& stream, const Reason& reason)
{
    return stream << reason.english();
}

} // namespace ostrel
