/*
 * Keeps settings in a map in memory that is read from JSON once, at construction. Setters only
 * change the map and raise a flag; Save writes the whole map out when that flag is up.
 */
#include "engine/system/Preferences.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/system/Files.h"

namespace lumen {
namespace {

/// A number that its kind cannot hold is left out, as a value of another type is.
template <class T>
bool Fits(const nlohmann::json& value) {
    // Compared as a double, which holds every int exactly: 3000000000 is over the int maximum of
    // 2147483647, so it is dropped.
    const auto number = value.get<double>();
    return number >= std::numeric_limits<T>::lowest() && number <= std::numeric_limits<T>::max();
}

}  // namespace

Preferences::Preferences(std::string file) : path(std::move(file)) {
    if (!FileExists(path)) return;
    // With exceptions off, malformed text gives a discarded value, which fails the object test
    // below like a list would.
    const auto stored = nlohmann::json::parse(ReadFile(path).value_or(""), nullptr, false);
    if (!stored.is_object()) {
        mayWrite = SetFileAside(path);
        return;
    }
    for (const auto& [key, value] : stored.items()) {
        if (value.is_number_integer() && Fits<int>(value)) values[key] = value.get<int>();
        if (value.is_number_float() && Fits<float>(value)) values[key] = value.get<float>();
        if (value.is_string()) values[key] = value.get<std::string>();
    }
}

void Preferences::Set(const std::string& key, Value value) {
    // Variants are equal only when their types match too, so float 1 over int 1 counts as a
    // change.
    if (const auto found = values.find(key); found != values.end() && found->second == value) return;
    values[key] = std::move(value);
    isDirty = true;
}

void Preferences::DeleteKey(const std::string& key) {
    isDirty |= values.erase(key) > 0;
}

void Preferences::DeleteAll() {
    values.clear();
    isDirty = true;
}

void Preferences::Save() {
    if (!std::exchange(isDirty, false) || !mayWrite) return;
    auto stored = nlohmann::json::object();
    for (const auto& entry : values) {
        std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
    }
    // Invalid UTF-8 in a string is written as the replacement character; the default handler would
    // throw.
    ReplaceFile(path, stored.dump(1, ' ', false, nlohmann::json::error_handler_t::replace));
}

Preferences& Prefs() {
    return Use<Preferences>();
}

}  // namespace lumen
