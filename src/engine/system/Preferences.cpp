#include "engine/system/Preferences.h"

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/system/Files.h"

namespace lumen {

Preferences::Preferences(std::string file) : path(std::move(file)) {
    if (!FileExists(path)) return;
    const auto stored = nlohmann::json::parse(ReadFile(path).value_or(""), nullptr, false);
    if (!stored.is_object()) {
        mayWrite = SetFileAside(path);
        return;
    }
    for (const auto& [key, value] : stored.items()) {
        if (value.is_number_integer()) values[key] = value.get<int>();
        if (value.is_number_float()) values[key] = value.get<float>();
        if (value.is_string()) values[key] = value.get<std::string>();
    }
}

void Preferences::Set(const std::string& key, Value value) {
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
    ReplaceFile(path, stored.dump(1, ' ', false, nlohmann::json::error_handler_t::replace));
}

Preferences& Prefs() {
    return Use<Preferences>();
}

}  // namespace lumen
