#pragma once

#include "foundation/util/KeyValuePair.h"
#include "platform/Json.h"

namespace lumen {

inline void to_json(Json& json, const KeyValuePair& pair) {
    json = {{"Key", pair.Key}, {"Value", pair.Value}};
}

/// Whoever writes a configuration may leave the quotes off a number.
inline void from_json(const Json& json, KeyValuePair& pair) {
    const auto read = [&](const char* name) {
        const Json value = json.value(name, Json());
        return value.is_number() ? DumpJson(value) : value.is_null() ? "" : value.get<std::string>();
    };
    pair = {read("Key"), read("Value")};
}

}  // namespace lumen
