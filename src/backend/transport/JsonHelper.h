#pragma once

// Slow to compile: include it from source files only. A record gets its JSON form from `LUMEN_JSON_RECORD`.

#include "backend/transport/Formatters.h"
#include "platform/Json.h"

namespace lumen::Zenq {

/// An empty answer is no record, and no error.
template <class T>
class JsonFormatter : public IResponseFormatter<T> {
public:
    Decoded<T> Deserialize(const std::string& buffer) const override {
        if (buffer.empty()) return {};
        return ParseRecord<T>(buffer);
    }
};

namespace JsonHelper {

/// Throws for a text that is not an array of such records.
template <class T>
std::vector<T> ArrayFromJson(std::string_view json) {
    std::vector<T> items;
    ReadJson(ParseJson(json), items);
    return items;
}

/// As `{"Items":[...]}`.
template <class T>
std::string ArrayToJsonString(const std::vector<T>& array) {
    return DumpJson({{"Items", array}});
}

}  // namespace JsonHelper

}  // namespace lumen::Zenq
