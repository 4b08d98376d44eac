#include "engine/draw/Bitmap.h"

#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <png.h>

namespace lumen {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int longestSide = 8192;

/// The size that a file's header claims, which the decoder would allocate before reading a pixel.
bool ClaimsSaneSize(std::string_view bytes) {
    const auto number = [&](size_t at, size_t length) {
        uint32_t value = 0;
        for (size_t index = at; index < at + length && index < bytes.size(); ++index) {
            value = value << 8 | static_cast<uint8_t>(bytes[index]);
        }
        return value;
    };
    if (Bitmap::IsPng(bytes)) return number(16, 4) <= longestSide && number(20, 4) <= longestSide;
    for (size_t at = 2; number(at, 1) == 0xff; at += 2 + number(at + 2, 2)) {
        const bool startsFrame = number(at + 1, 1) >= 0xc0 && number(at + 1, 1) <= 0xc2;
        if (startsFrame) return number(at + 5, 2) <= longestSide && number(at + 7, 2) <= longestSide;
    }
    return false;
}

/// Straight from libpng, which keeps no state between pictures, so that pictures decode side by side.
std::optional<Bitmap> DecodePng(std::string_view bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return {};
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    const bool read = png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return read ? std::optional(std::move(bitmap)) : std::nullopt;
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    if (!ClaimsSaneSize(bytes)) return {};
    if (IsPng(bytes)) return DecodePng(bytes);
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const Surface decoded(IMG_isPNG(source)   ? IMG_LoadPNG_RW(source)
                          : IMG_isJPG(source) ? IMG_LoadJPG_RW(source)
                                              : nullptr,
                          &SDL_FreeSurface);
    SDL_RWclose(source);
    if (!decoded) return {};

    Bitmap bitmap(decoded->w, decoded->h);
    const Surface target(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height,
                                                            32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
                         &SDL_FreeSurface);
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, target.get(), nullptr) != 0) return {};
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), width,
                                                             height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
                          &SDL_FreeSurface);
    // Room for the worst case, in which nothing compresses.
    std::string bytes(pixels.size() + pixels.size() / 8 + 4096, '\0');
    SDL_RWops* sink = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const bool saved = surface && IMG_SavePNG_RW(surface.get(), sink, 0) == 0;
    bytes.resize(SDL_RWtell(sink));
    SDL_RWclose(sink);
    if (!saved) throw std::runtime_error(std::string("could not encode a picture: ") + SDL_GetError());
    return bytes;
}

}  // namespace lumen
