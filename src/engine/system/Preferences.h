#pragma once

#include <map>
#include <string>
#include <variant>

namespace lumen {

/// Stored settings: small flags, counters and stamps that outlive the run. A change reaches the file at
/// the end of its frame. A key that holds another type reads as missing.
class Preferences {
public:
    /// Its file in the data folder.
    static constexpr const char* fileName = "preferences.json";

    /// Reads the file; one that cannot be read is set aside.
    explicit Preferences(std::string path);

    int GetInt(const std::string& key, int fallback = 0) const { return Get(key, fallback); }
    float GetFloat(const std::string& key, float fallback = 0) const { return Get(key, fallback); }
    std::string GetString(const std::string& key, const std::string& fallback = "") const {
        return Get(key, fallback);
    }
    bool HasKey(const std::string& key) const { return values.contains(key); }

    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, value); }
    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(const std::string& key);
    void DeleteAll();

    /// Writes the file now, if anything changed.
    void Save();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(const std::string& key, const T& fallback) const {
        const auto found = values.find(key);
        const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }
    void Set(const std::string& key, Value value);

    std::string path;
    std::map<std::string, Value> values;
    bool isDirty = false;
    /// Cleared when the file could be neither read nor moved, so that it is not overwritten.
    bool mayWrite = true;
};

Preferences& Prefs();

}  // namespace lumen
