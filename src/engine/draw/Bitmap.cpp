#include "engine/draw/Bitmap.h"

#include <memory>
#include <stdexcept>

#include <png.h>
#include <turbojpeg.h>

namespace lumen {
namespace {

constexpr int longestSide = 8192;

bool IsJpeg(std::string_view bytes) {
    return bytes.starts_with("\xff\xd8\xff");
}

}  // namespace

std::optional<std::pair<int, int>> Bitmap::SizeOf(std::string_view bytes) {
    const auto number = [&](size_t at, size_t length) {
        uint32_t value = 0;
        for (size_t index = at; index < at + length && index < bytes.size(); ++index) {
            value = value << 8 | static_cast<uint8_t>(bytes[index]);
        }
        return value;
    };
    const auto sane = [](uint32_t width, uint32_t height) -> std::optional<std::pair<int, int>> {
        if (width == 0 || height == 0 || width > longestSide || height > longestSide) return {};
        return std::pair(static_cast<int>(width), static_cast<int>(height));
    };
    if (IsPng(bytes)) return sane(number(16, 4), number(20, 4));
    if (!IsJpeg(bytes)) return {};
    for (size_t at = 2; number(at, 1) == 0xff; at += 2 + number(at + 2, 2)) {
        const bool startsFrame = number(at + 1, 1) >= 0xc0 && number(at + 1, 1) <= 0xc2;
        if (startsFrame) return sane(number(at + 7, 2), number(at + 5, 2));
    }
    return {};
}

namespace {

/// Both decoders keep no state between pictures, so that pictures decode side by side.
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

std::optional<Bitmap> DecodeJpeg(std::string_view bytes) {
    const std::unique_ptr<void, decltype(&tjDestroy)> decoder(tjInitDecompress(), &tjDestroy);
    if (!decoder) return {};
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto size = static_cast<unsigned long>(bytes.size());
    int width = 0, height = 0, subsampling = 0, colours = 0;
    if (tjDecompressHeader3(decoder.get(), data, size, &width, &height, &subsampling, &colours) != 0)
        return {};
    Bitmap bitmap(width, height);
    // A file from outside may ask for endless passes, or be cut short: either is no picture.
    constexpr int flags = TJFLAG_LIMITSCANS | TJFLAG_STOPONWARNING;
    if (tjDecompress2(decoder.get(), data, size, bitmap.pixels.data(), width, width * 4, height, TJPF_RGBA,
                      flags) != 0) {
        return {};
    }
    return bitmap;
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    // Checked before the decoder would allocate for it.
    if (!SizeOf(bytes)) return {};
    if (IsPng(bytes)) return DecodePng(bytes);
    if (IsJpeg(bytes)) return DecodeJpeg(bytes);
    return {};
}

std::string Bitmap::EncodePng() const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    if (png_image_write_get_memory_size(image, size, 0, pixels.data(), 0, nullptr)) {
        std::string bytes(size, '\0');
        if (png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr)) {
            bytes.resize(size);
            return bytes;
        }
    }
    const std::string why = image.message;
    png_image_free(&image);
    throw std::runtime_error("could not encode a picture: " + why);
}

}  // namespace lumen
