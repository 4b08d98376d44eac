#pragma once

// What every fuzz target shares. With LUMEN_FUZZ_RECORD=FOLDER set, a target writes its seeds to FOLDER,
// made by the game itself, instead of reading its input.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

namespace lumen::fuzz {

inline std::string Bytes(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

[[noreturn]] inline void Fail(const char* what) {
    std::fprintf(stderr, "FUZZ FAULT: %s\n", what);
    std::abort();
}

/// Null when the target is fuzzing rather than recording its seeds.
inline const char* RecordFolder() {
    return std::getenv("LUMEN_FUZZ_RECORD");
}

/// Writes one seed to the record folder, named by its digest, so that writing it again changes nothing.
inline void WriteSeed(const std::string& bytes) {
    char name[17];
    std::snprintf(name, sizeof name, "%016zx", std::hash<std::string>()(bytes));
    std::ofstream(std::string(RecordFolder()) + "/" + name, std::ios::binary) << bytes;
}

}  // namespace lumen::fuzz
