#pragma once

// Slow to compile: include it from source files only, and from as few as will do.

#include <deque>
#include <limits>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

namespace lumen {

/// Keeps members in the order they were written.
using Json = nlohmann::ordered_json;

/// Throws for a text that is not JSON, or that is nested absurdly deep.
Json ParseJson(std::string_view text);
/// Null for such a text.
Json ParseJsonOrNull(std::string_view text);
/// Without blanks; text that is not UTF-8 is mended instead of refused.
std::string DumpJson(const Json& json);

template <class T>
constexpr bool isJsonList = false;
template <class T>
constexpr bool isJsonList<std::vector<T>> = true;
template <class T>
constexpr bool isJsonList<std::deque<T>> = true;

/// Null leaves the value as it is; a wrong type, or a number that does not fit, throws.
template <class T>
void ReadJson(const Json& json, T& value) {
    if (json.is_null()) return;
    if constexpr (isJsonList<T>) {
        value.clear();
        for (const Json& item : json.get_ref<const Json::array_t&>()) ReadJson(item, value.emplace_back());
    } else {
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            const auto number = json.is_number_unsigned()  ? static_cast<long double>(json.get<uint64_t>())
                                : json.is_number_integer() ? static_cast<long double>(json.get<int64_t>())
                                                           : json.get<double>();
            if (number < std::numeric_limits<T>::lowest() || number > std::numeric_limits<T>::max()) {
                throw std::range_error("a number is out of range");
            }
        }
        json.get_to(value);
    }
}

/// A member of an object; `fallback` when it is missing or of another type, or `json` is no object.
template <class T>
T JsonMember(const Json& json, const char* name, T fallback = {}) {
    const auto found = json.find(name);
    try {
        T value = fallback;
        if (found != json.end()) ReadJson(*found, value);
        return value;
    } catch (const std::exception&) {
        return fallback;
    }
}

/// Throws when the text does not hold such a record.
template <class T>
T ParseRecord(std::string_view text) {
    const Json json = ParseJson(text);
    if (json.is_null()) throw std::runtime_error("the text holds no record");
    T record{};
    ReadJson(json, record);
    return record;
}

}  // namespace lumen

#define LUMEN_JSON_COUNT(field) +1  // NOLINT(bugprone-macro-parentheses)
#define LUMEN_JSON_WRITE(field) members.emplace_back(#field, record.field);
#define LUMEN_JSON_READ(field)                                           \
    if (const auto found = members.find(#field); found != members.end()) \
        ::lumen::ReadJson(found->second, record.field);

/// Makes a record's fields its JSON form, in this order. A member that a text lacks keeps its default.
#define LUMEN_JSON_RECORD(Type, ...)                                                                 \
    [[maybe_unused]] inline void to_json(::lumen::Json& json, const Type& record) {                  \
        json = ::lumen::Json::object();                                                              \
        auto& members = json.get_ref<::lumen::Json::object_t&>();                                    \
        members.reserve(0 NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(LUMEN_JSON_COUNT, __VA_ARGS__))); \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(LUMEN_JSON_WRITE, __VA_ARGS__))                     \
    }                                                                                                \
    [[maybe_unused]] inline void from_json(const ::lumen::Json& json, Type& record) {                \
        const auto& members = json.get_ref<const ::lumen::Json::object_t&>();                        \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(LUMEN_JSON_READ, __VA_ARGS__))                      \
    }
