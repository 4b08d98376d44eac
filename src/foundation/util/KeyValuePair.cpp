/*
 * Reads the texts of a pair as numbers. The getters parse and pass the result through Require, so
 * text that does not parse ends in std::invalid_argument, not in a made-up 0.
 */
#include "foundation/util/KeyValuePair.h"

#include "engine/content/Description.h"
#include "engine/core/Strings.h"

namespace lumen {
namespace {

template <class Number>
Number Require(std::optional<Number> number, const std::string& text) {
    // Quotes the text, so that the log shows which entry was at fault.
    if (!number) throw std::invalid_argument("\"" + text + "\" is not a number");
    return *number;
}

}  // namespace

int RequireInt(const std::string& text) {
    return Require(ParseInt(text), text);
}

void KeyValuePair::Describe(Description& d) {
    d.Field("Key", &KeyValuePair::Key);
    d.Field("Value", &KeyValuePair::Value);
}

int KeyValuePair::GetKeyToInt() const {
    return RequireInt(Key);
}

int KeyValuePair::GetValueToInt() const {
    return RequireInt(Value);
}

float KeyValuePair::GetKeyToFloat() const {
    // Parsed as a double and then narrowed, so digits beyond a float's precision are lost.
    return static_cast<float>(Require(ParseDouble(Key), Key));
}

float KeyValuePair::GetValueToFloat() const {
    return static_cast<float>(Require(ParseDouble(Value), Value));
}

}  // namespace lumen
