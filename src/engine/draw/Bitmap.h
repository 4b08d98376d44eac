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

    /// The longest side of any picture that is decoded.
    static constexpr int longestSide = 8192;

    /// Reads a PNG or a JPEG, on any thread; none when the bytes are neither, are damaged or claim a side
    /// longer than `longest`, which is checked before anything is decoded.
    static std::optional<Bitmap> Decode(std::string_view bytes, int longest = longestSide);
    static bool IsPng(std::string_view bytes) { return bytes.starts_with("\x89PNG"); }
    /// The width and height that a PNG's or a JPEG's header claims; none when it is neither or a side is
    /// longer than `longest`.
    static std::optional<std::pair<int, int>> SizeOf(std::string_view bytes, int longest = longestSide);
    std::string EncodePng() const;

    uint8_t* At(int x, int y) { return &pixels.at((static_cast<size_t>(y) * width + x) * 4); }
    const uint8_t* At(int x, int y) const { return &pixels.at((static_cast<size_t>(y) * width + x) * 4); }

    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

}  // namespace lumen
