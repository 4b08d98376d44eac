#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumen {

/// Pixels in memory: red, green, blue and straight alpha, top row first.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height)
        : width(width), height(height), pixels(static_cast<size_t>(width) * height * 4) {}

    /// Reads a PNG or a JPEG; none when the bytes are neither, are damaged or claim an absurd size. A PNG may
    /// be read on any thread, a JPEG only on the main one.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    static bool IsPng(std::string_view bytes) { return bytes.starts_with("\x89PNG"); }
    std::string EncodePng() const;

    uint8_t* At(int x, int y) { return &pixels.at((static_cast<size_t>(y) * width + x) * 4); }
    const uint8_t* At(int x, int y) const { return &pixels.at((static_cast<size_t>(y) * width + x) * 4); }

    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

}  // namespace lumen
