/*
 * Splits, joins, trims, escapes, parses and re-encodes text without regard to the locale. Most of
 * it works on single bytes, which suits UTF-8 because the bytes of a multi-byte character are all
 * 0x80 or above and so never look like ASCII.
 */
#include "engine/core/Strings.h"

#include <charconv>
#include <cmath>

#include <fmt/core.h>
#include <utf8.h>

namespace lumen {
namespace {

// Blank text fails as no number, "12px" because the parse stops before the end, and a value too
// large for the type by its error code. The finite test refuses "inf" and "nan", which
// `from_chars` accepts for a double.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return {};
    return value;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        parts.emplace_back(text.substr(0, end));
    }
    // What follows the last separator is a part even when empty, so "a," gives "a" and "", and
    // empty text gives one empty part.
    parts.emplace_back(text);
    return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    // Compares addresses, not contents, so that only the first element goes without a separator,
    // even if a later one has the same text.
    for (const std::string& part : parts) text.append(&part == parts.data() ? "" : separator).append(part);
    return text;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string ReplaceAll(std::string text, std::string_view what, std::string_view with) {
    // An empty `what` is found at every position, so the loop would not end.
    if (what.empty()) return text;
    // Stepping over the inserted text keeps it from being searched again; replacing "a" with "aa"
    // would otherwise go on forever.
    for (size_t at = 0; (at = text.find(what, at)) != text.npos; at += with.size()) {
        text.replace(at, what.size(), with);
    }
    return text;
}

namespace {

bool IsC0OrDelete(char byte) {
    // Where `char` is signed, bytes from 0x80 up are negative and would pass as below 0x20 without
    // the cast.
    return static_cast<unsigned char>(byte) < 0x20 || byte == 0x7f;
}

/// U+0080 to U+009F, which UTF-8 writes as 0xC2 and a byte from 0x80 to 0x9F.
bool IsC1At(std::string_view text, size_t at) {
    return static_cast<unsigned char>(text[at]) == 0xc2 && at + 1 < text.size() &&
           static_cast<unsigned char>(text[at + 1]) >= 0x80 &&
           static_cast<unsigned char>(text[at + 1]) <= 0x9f;
}

}  // namespace

bool HasControlCharacter(std::string_view text) {
    for (size_t at = 0; at < text.size(); ++at) {
        if (IsC0OrDelete(text[at]) || IsC1At(text, at)) return true;
    }
    return false;
}

std::string EscapeControls(std::string_view text) {
    std::string escaped;
    for (size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (IsC0OrDelete(text[at])) {
            escaped += fmt::format("\\x{:02x}", byte);
        } else if (IsC1At(text, at)) {
            escaped += fmt::format("\\u00{:02x}", static_cast<unsigned char>(text[++at]));
        } else {
            escaped += text[at];
        }
    }
    return escaped;
}

std::string ToLower(std::string text) {
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::u32string DecodeUtf8(std::string_view text) {
    // The conversion throws on malformed input, so the replacement has to come first.
    return utf8::utf8to32(utf8::replace_invalid(text));
}

std::string EncodeUtf8(std::u32string_view text) {
    return utf8::utf32to8(text);
}

}  // namespace lumen
