#pragma once

#include <future>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/draw/Bitmap.h"

namespace lumen {

/// A picture's measures, and where its pixels come from. They are decoded only when it is first drawn.
struct Picture {
    /// The pixels, from `bitmap` or else from the resources.
    std::optional<Bitmap> Decode() const;

    std::string name;
    /// In layout pixels.
    Vec2 size{0};
    Vec2 pivot{0.5f};
    /// The borders that keep their size when it is stretched: left and bottom, then right and top.
    Vec2 lowBorder{0};
    Vec2 highBorder{0};
    /// The pixels of a picture made at run time; whoever changes them raises `revision`.
    std::optional<Bitmap> bitmap;
    int revision = 0;
    /// All white, like glyphs: its colour comes from the tint alone, so greying needs no second texture.
    bool isWhite = false;
};

/// A shared handle to a picture; it may be empty.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::shared_ptr<const Picture> picture) : picture(std::move(picture)) {}

    /// The picture of a sheet, as "ui/icons/coin"; empty when there is none.
    static Sprite Find(const std::string& name);
    /// The same, but throws when there is none.
    static Sprite Load(const std::string& name);
    /// The bytes of a picture of the content, a PNG or else a JPEG; none when it has neither.
    static std::string ReadFile(const std::string& name);
    static Sprite FromBitmap(Bitmap bitmap);

    explicit operator bool() const { return picture != nullptr; }
    /// Throws when empty.
    const Picture* operator->() const;
    const std::shared_ptr<const Picture>& Shared() const { return picture; }
    bool operator==(const Sprite&) const = default;

private:
    std::shared_ptr<const Picture> picture;
};

/// A picture's pixels being decoded on another thread, and the size that its file claims.
struct DecodedAhead {
    std::future<std::optional<Bitmap>> pixels;
    std::optional<std::pair<int, int>> size;
};

/// The sheets that have been looked into.
class Sprites {
public:
    Sprite Find(const std::string& name);
    /// Drops the pictures that nothing holds, and with them their textures.
    void ForgetUnused();

    /// Starts decoding a picture of the content on another thread, for a frame soon to show it, as the
    /// first screen's backdrop while the window opens.
    void DecodeAhead(const std::string& name);
    /// What was decoded ahead for this picture, once; invalid pixels if nothing was.
    DecodedAhead TakeDecodedAhead(const std::string& name);

private:
    std::map<std::string, std::shared_ptr<const Picture>> pictures;
    std::map<std::string, DecodedAhead> ahead;
};

}  // namespace lumen
