#pragma once

// Slow to compile: include it from source files only, and from as few as will do.

#include <algorithm>
#include <string_view>

#define MSGPACK_NO_BOOST
#include <msgpack.hpp>

namespace lumen {

/// Reads one MessagePack value from bytes that came from outside. Throws when it is malformed or nested
/// deeply, or declares a size that the bytes cannot hold or a list longer than `mostEntries`: the library
/// reserves whatever is declared before it reads on.
inline msgpack::object_handle UnpackMessage(std::string_view bytes, size_t mostEntries) {
    constexpr size_t deepestNesting = 16;
    const size_t size = bytes.size(), entries = std::min(size, mostEntries);
    return msgpack::unpack(bytes.data(), size, nullptr, nullptr,
                           msgpack::unpack_limit(entries, entries, size, size, size, deepestNesting));
}

}  // namespace lumen
