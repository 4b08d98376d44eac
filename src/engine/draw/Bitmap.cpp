#include "engine/draw/Bitmap.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <png.h>
#include <turbojpeg.h>

namespace lumen {
namespace {

bool IsJpeg(std::string_view bytes) {
    return bytes.starts_with("\xff\xd8\xff");
}

}  // namespace

std::optional<std::pair<int, int>> Bitmap::SizeOf(std::string_view bytes, int longest) {
    const auto number = [&](size_t at, size_t length) {
        uint32_t value = 0;
        for (size_t index = at; index < at + length && index < bytes.size(); ++index) {
            value = value << 8 | static_cast<uint8_t>(bytes[index]);
        }
        return value;
    };
    const auto limit = static_cast<uint32_t>(std::clamp(longest, 0, longestSide));
    const auto sane = [limit](uint32_t width, uint32_t height) -> std::optional<std::pair<int, int>> {
        if (width == 0 || height == 0 || width > limit || height > limit) return {};
        return std::pair(static_cast<int>(width), static_cast<int>(height));
    };
    if (IsPng(bytes)) return sane(number(16, 4), number(20, 4));
    if (!IsJpeg(bytes)) return {};
    for (size_t at = 2; number(at, 1) == 0xff;) {
        const uint32_t marker = number(at + 1, 1);
        // Any number of 0xff may stand before a marker.
        if (marker == 0xff) {
            ++at;
            continue;
        }
        // Every start of a frame, of whatever coding; 0xc4, 0xc8 and 0xcc are other segments.
        const bool startsFrame =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (startsFrame) return sane(number(at + 7, 2), number(at + 5, 2));
        at += 2 + number(at + 2, 2);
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

std::optional<Bitmap> DecodeJpeg(std::string_view bytes, std::pair<int, int> claimed) {
    const std::unique_ptr<void, decltype(&tjDestroy)> decoder(tjInitDecompress(), &tjDestroy);
    if (!decoder) return {};
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto size = static_cast<unsigned long>(bytes.size());
    int width = 0, height = 0, subsampling = 0, colours = 0;
    if (tjDecompressHeader3(decoder.get(), data, size, &width, &height, &subsampling, &colours) != 0)
        return {};
    // The decoder may read the header otherwise than the check did; it allocates for what it read.
    if (std::pair(width, height) != claimed) return {};
    Bitmap bitmap(width, height);
    // A file from outside may ask for endless passes.
    if (tjDecompress2(decoder.get(), data, size, bitmap.pixels.data(), width, width * 4, height, TJPF_RGBA,
                      TJFLAG_LIMITSCANS) == 0) {
        return bitmap;
    }
    // A slip that the decoder could pass over, in a file that is whole, still gives the picture; a file cut
    // short does not.
    const bool isWhole = bytes.ends_with("\xff\xd9");
    if (tjGetErrorCode(decoder.get()) == TJERR_WARNING && isWhole) return bitmap;
    return {};
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes, int longest) {
    // Checked before the decoder would allocate for it.
    const auto size = SizeOf(bytes, longest);
    if (!size) return {};
    return IsPng(bytes) ? DecodePng(bytes) : DecodeJpeg(bytes, *size);
}

std::string Bitmap::EncodePng() const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // Room for the worst case, in which nothing compresses.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr)) {
        const std::string why = image.message;
        png_image_free(&image);
        throw std::runtime_error("could not encode a picture: " + why);
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace lumen
