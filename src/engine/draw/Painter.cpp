#include "engine/draw/Painter.h"

#include <algorithm>
#include <cstring>
#include <thread>
#include <unordered_map>

#include <SDL.h>

#include "engine/Application.h"
#include "engine/content/Resources.h"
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

/// How many pictures decode at once; each holds its pixels until it is uploaded.
constexpr unsigned mostDecoders = 4;

/// A picture that this frame shows for the first time, or that changed: read on the main thread, decoded and
/// premultiplied on any.
struct Decoding {
    /// May run on a worker thread, so nothing escapes it: a picture that cannot be had is no picture.
    void Run() noexcept {
        try {
            if (!bitmap) bitmap = Bitmap::Decode(std::exchange(bytes, {}));
            if (bitmap) isOpaque = Premultiply(*bitmap, greyed);
        } catch (const std::exception&) {
            bitmap.reset();
        }
    }

    Texture* texture = nullptr;
    std::string name;
    bool greyed = false;
    std::string bytes;
    std::optional<Bitmap> bitmap;
    bool isOpaque = false;
};

bool operator==(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

/// Triangles of one texture, blending and clip, which go to the renderer in one call.
struct Run {
    bool operator==(const Run&) const = default;

    SDL_Texture* handle = nullptr;
    bool blends = true;
    SDL_Rect clip{};
    int firstVertex = 0;
    int vertexCount = 0;
    int firstIndex = 0;
    int indexCount = 0;
};

/// What a frame draws; a frame the same as the last is not drawn again.
struct DrawList {
    bool operator==(const DrawList& other) const {
        return runs == other.runs && indices == other.indices && vertices.size() == other.vertices.size() &&
               std::memcmp(vertices.data(), other.vertices.data(), vertices.size() * sizeof(SDL_Vertex)) == 0;
    }
    void Clear() {
        runs.clear();
        vertices.clear();
        indices.clear();
    }

    std::vector<Run> runs;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

}  // namespace

struct Painter::Batch {
    Texture& TextureOf(const Sprite& sprite, bool greyed);
    void DecodeAndUpload();
    void Upload(Decoding& decoding);
    void Flush();
    void Clip(const Rect& world);
    void Submit();

    SDL_Renderer* renderer = nullptr;
    /// Plain and greyed.
    std::unordered_map<const Picture*, Texture> textures[2];
    std::vector<Decoding> decodings;

    // Of the visual that is drawing.
    Affine objectToWindow;
    Affine toWindow;
    float alpha = 1;
    Look look = Look::Normal;

    // Of the triangles that are waiting. Whether a texture blends is known once it is decoded.
    Texture* current = nullptr;
    bool shadeBlends = true;
    SDL_Rect clip{};
    Rect clipWorld;
    size_t firstVertex = 0;
    size_t firstIndex = 0;
    /// The runs point at textures until they are uploaded.
    std::vector<Texture*> runTextures;
    std::vector<bool> runShadeBlends;

    DrawList frame;
    DrawList shown;
    bool isShown = false;
};

Texture& Painter::Batch::TextureOf(const Sprite& sprite, bool greyed) {
    Texture& texture = textures[greyed][sprite.Shared().get()];
    if (texture.revision != sprite->revision || texture.picture.expired()) {
        texture.picture = sprite.Shared();
        texture.revision = sprite->revision;
        const Picture& picture = *sprite.Shared();
        Decoding& decoding = decodings.emplace_back(
            Decoding{.texture = &texture, .name = picture.name, .greyed = greyed, .bitmap = picture.bitmap});
        if (!decoding.bitmap) {
            decoding.bytes = Use<Resources>().Read("art/" + picture.name + ".png").value_or("");
            if (!Bitmap::IsPng(decoding.bytes)) decoding.Run();
        }
    }
    return texture;
}

void Painter::Batch::DecodeAndUpload() {
    const unsigned together = std::clamp(std::thread::hardware_concurrency(), 1u, mostDecoders);
    for (size_t from = 0; from < decodings.size(); from += together) {
        const size_t to = std::min(decodings.size(), from + together);
        std::vector<std::jthread> workers;
        for (size_t index = from + 1; index < to; ++index)
            workers.emplace_back([&, index] { decodings[index].Run(); });
        decodings[from].Run();
        workers.clear();
        for (size_t index = from; index < to; ++index) Upload(decodings[index]);
    }
    decodings.clear();
}

void Painter::Batch::Upload(Decoding& decoding) {
    Texture& texture = *decoding.texture;
    std::optional<Bitmap> bitmap = std::exchange(decoding.bitmap, std::nullopt);
    int width = 0, height = 0;
    if (texture.handle) SDL_QueryTexture(texture.handle.get(), nullptr, nullptr, &width, &height);
    if (!bitmap || bitmap->width != width || bitmap->height != height) {
        texture.handle.reset(!bitmap ? nullptr
                                     : SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                                         SDL_TEXTUREACCESS_STATIC, bitmap->width,
                                                         bitmap->height));
    }
    if (!texture.handle) return Log::Error("Could not load the picture \"{}\"", decoding.name);
    texture.isOpaque = decoding.isOpaque;
    SDL_UpdateTexture(texture.handle.get(), nullptr, bitmap->pixels.data(), bitmap->width * 4);
    SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);
}

void Painter::Batch::Flush() {
    if (frame.indices.size() == firstIndex) return;
    frame.runs.push_back({.clip = clip,
                          .firstVertex = static_cast<int>(firstVertex),
                          .vertexCount = static_cast<int>(frame.vertices.size() - firstVertex),
                          .firstIndex = static_cast<int>(firstIndex),
                          .indexCount = static_cast<int>(frame.indices.size() - firstIndex)});
    runTextures.push_back(current);
    runShadeBlends.push_back(shadeBlends);
    firstVertex = frame.vertices.size();
    firstIndex = frame.indices.size();
}

void Painter::Batch::Clip(const Rect& world) {
    if (world == clipWorld) return;
    Flush();
    clipWorld = world;
    const Rect window = Use<Screen>().FromWorld() * world;
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    clip = {round(window.min.x), round(window.min.y), std::max(1, round(window.max.x) - round(window.min.x)),
            std::max(1, round(window.max.y) - round(window.min.y))};
}

void Painter::Batch::Submit() {
    static const SDL_BlendMode premultiplied = PremultipliedBlend();
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, ToByte(barColor.r), ToByte(barColor.g), ToByte(barColor.b), 255);
    SDL_RenderClear(renderer);
    for (const Run& run : frame.runs) {
        // A picture that could not be decoded draws nothing.
        if (run.vertexCount == 0) continue;
        SDL_RenderSetClipRect(renderer, &run.clip);
        const SDL_BlendMode blend = run.blends ? premultiplied : SDL_BLENDMODE_NONE;
        run.handle ? SDL_SetTextureBlendMode(run.handle, blend) : SDL_SetRenderDrawBlendMode(renderer, blend);
        SDL_RenderGeometry(renderer, run.handle, &frame.vertices[run.firstVertex], run.vertexCount,
                           &frame.indices[run.firstIndex], run.indexCount);
    }
}

Painter::Painter(SDL_Renderer* renderer) : batch(std::make_unique<Batch>()) {
    batch->renderer = renderer;
}

Painter::~Painter() = default;

bool Painter::PaintFrame(bool always) {
    Batch& b = *batch;
    Use<Fonts>().BeginFrame();
    for (auto& textures : b.textures) {
        std::erase_if(textures, [](const auto& entry) { return entry.second.picture.expired(); });
    }
    b.frame.Clear();
    b.runTextures.clear();
    b.runShadeBlends.clear();
    b.firstVertex = b.firstIndex = 0;
    b.clipWorld = {};
    b.clip = {};
    b.current = nullptr;

    const Affine fromWorld = Use<Screen>().FromWorld();
    const Affine fromPixels = Affine::From({}, 0, Vec2(1 / pixelsPerUnit));
    for (const Stage::Entry& entry : Use<Stage>().Collect()) {
        if (entry.state.clip.IsEmpty()) continue;
        b.Clip(entry.state.clip);
        b.toWindow = b.objectToWindow = fromWorld * entry.state.toWorld * fromPixels;
        b.alpha = entry.state.alpha;
        b.look = entry.state.look;
        Contain("drawing", [&] { entry.visual->Draw(*this, entry.state); });
    }
    b.Flush();

    const bool uploads = !b.decodings.empty();
    if (uploads) b.DecodeAndUpload();
    for (size_t index = 0; index < b.frame.runs.size(); ++index) {
        Run& run = b.frame.runs[index];
        const Texture* texture = b.runTextures[index];
        run.handle = texture ? texture->handle.get() : nullptr;
        run.blends = b.runShadeBlends[index] || (texture && !texture->isOpaque);
        if (texture && !run.handle) run.vertexCount = 0;
    }
    if (!always && !uploads && b.isShown && b.frame == b.shown) return false;
    b.Submit();
    std::swap(b.frame, b.shown);
    b.isShown = true;
    return true;
}

void Painter::Forget() {
    batch->isShown = false;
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
    Texture* texture = sprite ? &b.TextureOf(sprite, greyed && !sprite->isWhite) : nullptr;
    if (alpha <= 0) return;

    if (greyed) color.r = color.g = color.b = 0.12f + 0.26f * color.r + 0.51f * color.g + 0.11f * color.b;
    const float brightness = alpha * (b.look == Look::Pressed ? pressedBrightness : 1);
    const SDL_Color shade{ToByte(color.r * brightness), ToByte(color.g * brightness),
                          ToByte(color.b * brightness), ToByte(b.look == Look::Glowing ? 0 : alpha)};

    const bool shadeBlends = shade.a < 255;
    if (texture != b.current || shadeBlends != b.shadeBlends) b.Flush();
    b.current = texture;
    b.shadeBlends = shadeBlends;

    auto& vertices = b.frame.vertices;
    const int first = static_cast<int>(vertices.size() - b.firstVertex);
    for (const Corner& corner : corners) {
        const Vec2 at = b.toWindow * corner.position;
        vertices.push_back({{at.x, at.y}, shade, {Clamp01(corner.source.x), Clamp01(1 - corner.source.y)}});
    }
    for (int next = 2; next < static_cast<int>(corners.size()); ++next) {
        b.frame.indices.insert(b.frame.indices.end(), {first, first + next - 1, first + next});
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
