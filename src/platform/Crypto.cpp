/*
 * Wraps OpenSSL's random source, SHA-256 and HMAC for callers that keep bytes in strings. Both
 * hash functions have the library write into a string already sized to the digest's 32 bytes, then
 * pass it through `ToHex`, so a caller gets 64 digits.
 */
#include "platform/Crypto.h"

#include <stdexcept>

#include <fmt/core.h>
#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace lumen {
namespace {

const unsigned char* Raw(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Raw(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

}  // namespace

std::string SecureRandomBytes(size_t count) {
    std::string bytes(count, '\0');
    // Anything but 1 is a failure, and throwing then keeps the zero bytes of the fresh string from
    // being returned.
    if (RAND_bytes(Raw(bytes), static_cast<int>(count)) != 1)
        throw std::runtime_error("no source of random bytes");
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    std::string hex;
    // The byte is taken as unsigned so that 0xff becomes "ff" and not a negative number.
    for (const unsigned char byte : bytes) hex += fmt::format("{:02x}", byte);
    return hex;
}

std::string Sha256Hex(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(Raw(bytes), bytes.size(), Raw(digest));
    return ToHex(digest);
}

std::string HmacSha256Hex(std::string_view key, std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), Raw(bytes), bytes.size(), Raw(digest),
         nullptr);
    return ToHex(digest);
}

bool SecretsAreEqual(std::string_view a, std::string_view b) {
    // The sizes must match first, since the comparison reads `a.size()` bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace lumen
