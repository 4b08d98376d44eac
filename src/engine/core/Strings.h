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

/// Whether the text holds a control character: one of C0, DEL, or one of C1 in UTF-8.
bool HasControlCharacter(std::string_view text);
/// The text with each control character written out, as \x00 or \u0085, so that it may go to the log.
std::string EscapeControls(std::string_view text);

/// The number that the whole text spells, blanks around it aside, in any locale.
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// Conversions between encodings; what is malformed becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace lumen
