#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumen {

/// The parts between separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string text, std::string_view what, std::string_view with);
/// Lowers ASCII letters only.
std::string ToLower(std::string text);

/// The number that the whole text spells, blanks around it aside, in any locale.
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// Conversions between encodings; what is malformed becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace lumen
