#include "platform/Json.h"

namespace lumen {
namespace {

constexpr int deepestNesting = 64;

// Copying and writing a value recurse, so a text of nothing but brackets could exhaust the stack.
void CheckNesting(std::string_view text) {
    int depth = 0;
    bool isInString = false;
    for (size_t at = 0; at < text.size(); ++at) {
        const char letter = text[at];
        if (letter == '\\') ++at;
        if (letter == '"') isInString = !isInString;
        if (!isInString) depth += (letter == '[' || letter == '{') - (letter == ']' || letter == '}');
        if (depth > deepestNesting) throw std::runtime_error("the JSON is nested too deeply");
    }
}

}  // namespace

Json ParseJson(std::string_view text) {
    CheckNesting(text);
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        // The parser's own message quotes the text, which may hold a token.
        throw std::runtime_error("the text is not JSON, from byte " + std::to_string(error.byte));
    }
}

Json ParseJsonOrNull(std::string_view text) {
    try {
        return ParseJson(text);
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::string DumpJson(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace lumen
