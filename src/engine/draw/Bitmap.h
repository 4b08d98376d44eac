#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lumen {

/// Pixels in memory: red, green, blue and straight alpha, top row first.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height)
        : width(width), height(height), pixels(static_cast<size_t>(width) * height * 4) {}

    /// Reads a PNG or a JPEG, on any thread; none when the bytes are neither, are damaged or claim an absurd
    /// size.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    static bool IsPng(std::string_view bytes) { return bytes.starts_with("\x89PNG"); }
    /// The width and height that a PNG's or a JPEG's header claims; none when it is neither or the size is
    /// absurd.
    static std::optional<std::pair<int, int>> SizeOf(std::string_view bytes);
    std::string EncodePng() const;

    uint8_t* At(int x, int y) { return &pixels.at((static_cast<size_t>(y) * width + x) * 4); }
    const uint8_t* At(int x, int y) const { return &pixels.at((static_cast<size_t>(y) * width + x) * 4); }

    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

}  // namespace lumen
