/*
 * Turns the words of a command line into a map once, in the constructor; the getters then parse a
 * value when asked, giving none for an absent option and throwing for a malformed one.
 */
#include "engine/system/Arguments.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/Strings.h"

namespace lumen {

Arguments::Arguments(const std::vector<std::string>& words, std::string_view usage) {
    for (size_t index = 0; index < words.size(); index += 2) {
        const std::string& name = words[index];
        if (!name.starts_with("--") || usage.find(name + " ") == usage.npos || index + 1 == words.size()) {
            throw std::runtime_error(fmt::format("Options: {}", usage));
        }
        // An option given twice keeps its last value.
        values[name] = words[index + 1];
    }
}

std::optional<std::string> Arguments::Text(const std::string& name) const {
    const auto found = values.find(name);
    if (found == values.end()) return {};
    return found->second;
}

std::optional<int> Arguments::Number(const std::string& name) const {
    const auto text = Text(name);
    if (text && !ParseInt(*text)) throw std::runtime_error(name + " takes a whole number");
    return text ? ParseInt(*text) : std::nullopt;
}

std::optional<Vec2> Arguments::Size(const std::string& name) const {
    const auto text = Text(name);
    if (!text) return {};
    const auto sides = Split(*text, 'x');
    // A side that does not parse becomes 0 and fails the check below, as "1600xwide" does. A lone
    // "1600" is both front and back, so the sides are counted too.
    const Vec2 size(ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0));
    if (sides.size() != 2 || size.x < 1 || size.y < 1)
        throw std::runtime_error(name + " takes a size like 1600x900");
    return size;
}

}  // namespace lumen
