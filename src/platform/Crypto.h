#pragma once

#include <string>
#include <string_view>

namespace lumen {

/// Bytes that nobody can predict; a seed does not replay them.
std::string SecureRandomBytes(size_t count);
/// Lower case, two digits a byte.
std::string ToHex(std::string_view bytes);

std::string Sha256Hex(std::string_view bytes);
std::string HmacSha256Hex(std::string_view key, std::string_view bytes);
/// Takes as long wherever the two differ.
bool SecretsAreEqual(std::string_view a, std::string_view b);

}  // namespace lumen
