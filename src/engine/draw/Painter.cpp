#include "engine/draw/Painter.h"

#include <algorithm>
#include <unordered_map>

#include <SDL.h>

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/draw/Screen.h"
#include "engine/draw/Stage.h"
#include "engine/text/Fonts.h"

namespace lumen {
namespace {

constexpr float pressedBrightness = 0.82f;
constexpr Color barColor = Color::FromHex(0x2b1b24);

struct DestroyTexture {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};

struct Texture {
    std::weak_ptr<const Picture> picture;
    std::unique_ptr<SDL_Texture, DestroyTexture> handle;
    int revision = -1;
    bool isOpaque = false;
};

/// Textures hold colour already multiplied by alpha: filtering then leaves no dark fringe, and a glow is
/// just a vertex with no alpha. Returns whether every pixel is opaque.
bool Premultiply(Bitmap& bitmap, bool greyed) {
    bool isOpaque = true;
    for (uint8_t *pixel = bitmap.pixels.data(), *end = pixel + bitmap.pixels.size(); pixel != end;
         pixel += 4) {
        if (greyed) std::fill_n(pixel, 3, 28 + (pixel[0] * 66 + pixel[1] * 130 + pixel[2] * 26) / 256);
        if (pixel[3] == 255) continue;
        isOpaque = false;
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    }
    return isOpaque;
}

SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

Uint8 ToByte(float channel) {
    return static_cast<Uint8>(std::lround(Clamp01(channel) * 255));
}

}  // namespace

struct Painter::Batch {
    Texture& TextureOf(const Sprite& sprite, bool greyed);
    void Upload(Texture& texture, const Picture& picture, bool greyed);
    void Flush();
    void Clip(const Rect& world);

    SDL_Renderer* renderer = nullptr;
    /// Plain and greyed.
    std::unordered_map<const Picture*, Texture> textures[2];

    // Of the visual that is drawing.
    Affine objectToWindow;
    Affine toWindow;
    float alpha = 1;
    Look look = Look::Normal;

    // Of the triangles that are waiting.
    SDL_Texture* current = nullptr;
    bool blends = true;
    Rect clip;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

Texture& Painter::Batch::TextureOf(const Sprite& sprite, bool greyed) {
    Texture& texture = textures[greyed][sprite.Shared().get()];
    if (texture.revision != sprite->revision || texture.picture.expired()) {
        Flush();
        texture.picture = sprite.Shared();
        texture.revision = sprite->revision;
        Upload(texture, *sprite.Shared(), greyed);
    }
    return texture;
}

void Painter::Batch::Upload(Texture& texture, const Picture& picture, bool greyed) {
    std::optional<Bitmap> bitmap = picture.Decode();
    int width = 0, height = 0;
    if (texture.handle) SDL_QueryTexture(texture.handle.get(), nullptr, nullptr, &width, &height);
    if (!bitmap || bitmap->width != width || bitmap->height != height) {
        texture.handle.reset(!bitmap ? nullptr
                                     : SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                                         SDL_TEXTUREACCESS_STATIC, bitmap->width,
                                                         bitmap->height));
    }
    if (!texture.handle) return Log::Error("Could not load the picture \"{}\"", picture.name);
    texture.isOpaque = Premultiply(*bitmap, greyed);
    SDL_UpdateTexture(texture.handle.get(), nullptr, bitmap->pixels.data(), bitmap->width * 4);
    SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);
}

void Painter::Batch::Flush() {
    if (indices.empty()) return;
    static const SDL_BlendMode premultiplied = PremultipliedBlend();
    const SDL_BlendMode blend = blends ? premultiplied : SDL_BLENDMODE_NONE;
    current ? SDL_SetTextureBlendMode(current, blend) : SDL_SetRenderDrawBlendMode(renderer, blend);
    SDL_RenderGeometry(renderer, current, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
    vertices.clear();
    indices.clear();
}

void Painter::Batch::Clip(const Rect& world) {
    if (world == clip) return;
    Flush();
    clip = world;
    const Rect window = Use<Screen>().FromWorld() * world;
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    const SDL_Rect box{round(window.min.x), round(window.min.y),
                       std::max(1, round(window.max.x) - round(window.min.x)),
                       std::max(1, round(window.max.y) - round(window.min.y))};
    SDL_RenderSetClipRect(renderer, &box);
}

Painter::Painter(SDL_Renderer* renderer) : batch(std::make_unique<Batch>()) {
    batch->renderer = renderer;
}

Painter::~Painter() = default;

void Painter::PaintFrame() {
    Use<Fonts>().BeginFrame();
    for (auto& textures : batch->textures) {
        std::erase_if(textures, [](const auto& entry) { return entry.second.picture.expired(); });
    }
    SDL_RenderSetClipRect(batch->renderer, nullptr);
    batch->clip = {};
    SDL_SetRenderDrawColor(batch->renderer, ToByte(barColor.r), ToByte(barColor.g), ToByte(barColor.b), 255);
    SDL_RenderClear(batch->renderer);

    const Affine fromWorld = Use<Screen>().FromWorld();
    const Affine fromPixels = Affine::From({}, 0, Vec2(1 / pixelsPerUnit));
    for (const Stage::Entry& entry : Use<Stage>().Collect()) {
        if (entry.state.clip.IsEmpty()) continue;
        batch->Clip(entry.state.clip);
        batch->toWindow = batch->objectToWindow = fromWorld * entry.state.toWorld * fromPixels;
        batch->alpha = entry.state.alpha;
        batch->look = entry.state.look;
        Contain("drawing", [&] { entry.visual->Draw(*this, entry.state); });
    }
    batch->Flush();
}

void Painter::Quad(const Sprite& sprite, const Rect& rect, Color color, const Rect& source) {
    const Corner corners[] = {{rect.min, source.min},
                              {{rect.max.x, rect.min.y}, {source.max.x, source.min.y}},
                              {rect.max, source.max},
                              {{rect.min.x, rect.max.y}, {source.min.x, source.max.y}}};
    if (!rect.IsEmpty()) Fan(sprite, corners, color);
}

void Painter::Fan(const Sprite& sprite, std::span<const Corner> corners, Color color) {
    Batch& b = *batch;
    const float alpha = color.a * b.alpha;
    const bool greyed = b.look == Look::Greyed;
    const Texture* texture = sprite ? &b.TextureOf(sprite, greyed && !sprite->isWhite) : nullptr;
    if (alpha <= 0 || (texture && !texture->handle)) return;

    if (greyed) color.r = color.g = color.b = 0.12f + 0.26f * color.r + 0.51f * color.g + 0.11f * color.b;
    const float brightness = alpha * (b.look == Look::Pressed ? pressedBrightness : 1);
    const SDL_Color shade{ToByte(color.r * brightness), ToByte(color.g * brightness),
                          ToByte(color.b * brightness), ToByte(b.look == Look::Glowing ? 0 : alpha)};

    SDL_Texture* handle = texture ? texture->handle.get() : nullptr;
    const bool blends = shade.a < 255 || (texture && !texture->isOpaque);
    if (handle != b.current || blends != b.blends) b.Flush();
    b.current = handle;
    b.blends = blends;

    const int first = static_cast<int>(b.vertices.size());
    for (const Corner& corner : corners) {
        const Vec2 at = b.toWindow * corner.position;
        b.vertices.push_back({{at.x, at.y}, shade, {Clamp01(corner.source.x), Clamp01(1 - corner.source.y)}});
    }
    for (int next = 2; next < static_cast<int>(corners.size()); ++next) {
        b.indices.insert(b.indices.end(), {first, first + next - 1, first + next});
    }
}

void Painter::SetLook(Look look) {
    batch->look = look;
}

void Painter::SetLocalTransform(const Affine& local) {
    batch->toWindow = batch->objectToWindow * local;
}

float Painter::Magnification() const {
    return Length(batch->objectToWindow.yAxis);
}

void Painter::SnapToRow(float y) {
    Affine& toWindow = batch->toWindow;
    if (toWindow.xAxis.y != 0) return;
    const float row = (toWindow * Vec2(0, y)).y;
    toWindow.origin.y += std::round(row) - row;
}

}  // namespace lumen
