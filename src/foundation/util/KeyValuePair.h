#pragma once

#include <string>

namespace lumen {

class Description;

/// Two texts. Reading one as a number throws when it is none.
struct KeyValuePair {
    static void Describe(Description& d);

    int GetKeyToInt() const;
    int GetValueToInt() const;
    float GetKeyToFloat() const;
    float GetValueToFloat() const;

    std::string Key;
    std::string Value;
};

/// Throws when the text is not a whole number.
int RequireInt(const std::string& text);

}  // namespace lumen
