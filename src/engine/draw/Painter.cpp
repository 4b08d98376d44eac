#include "engine/draw/Painter.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <optional>
#include <thread>
#include <tuple>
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
            if (ahead.valid())
                bitmap = ahead.get();
            else if (!bitmap)
                bitmap = Bitmap::Decode(std::exchange(bytes, {}));
            if (bitmap) isOpaque = Premultiply(*bitmap, greyed);
        } catch (const std::exception&) {
            bitmap.reset();
        }
    }

    Texture* texture = nullptr;
    std::string name;
    bool greyed = false;
    std::string bytes;
    std::future<std::optional<Bitmap>> ahead;
    std::optional<Bitmap> bitmap;
    /// Of the texture, if known before decoding.
    std::optional<std::pair<int, int>> size;
    bool isOpaque = false;
};

bool operator==(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool IsEmpty(const SDL_Rect& box) {
    return box.w <= 0 || box.h <= 0;
}

long Area(const SDL_Rect& box) {
    return IsEmpty(box) ? 0 : static_cast<long>(box.w) * box.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both{};
    SDL_UnionRect(&a, &b, &both);
    return both;
}

/// Triangles of one texture, blending and clip, which go to the renderer in one call.
struct Run {
    SDL_Texture* handle = nullptr;
    bool blends = true;
    SDL_Rect clip{};
    int firstVertex = 0;
    int vertexCount = 0;
    int firstIndex = 0;
    int indexCount = 0;
    /// The window pixels that its triangles may touch, within its clip.
    SDL_Rect bounds{};
};

/// What a frame draws.
struct DrawList {
    void Clear() {
        runs.clear();
        vertices.clear();
        indices.clear();
    }

    /// The pixels that the triangles of these indices may touch, and one more each way, so that no rounding
    /// leaves one out.
    SDL_Rect BoundsOf(const int* index, int count, const Run& run) const {
        if (count == 0) return {};
        float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
        for (const int* end = index + count; index != end; ++index) {
            const SDL_FPoint& at = vertices[run.firstVertex + *index].position;
            left = std::min(left, at.x);
            top = std::min(top, at.y);
            right = std::max(right, at.x);
            bottom = std::max(bottom, at.y);
        }
        // Far beyond any window, so that a point thrown off to infinity still makes a box.
        static constexpr float farthest = 1e6f;
        const auto floor = [](float value) {
            return static_cast<int>(std::clamp(std::floor(value), -farthest, farthest)) - 1;
        };
        const auto ceil = [](float value) {
            return static_cast<int>(std::clamp(std::ceil(value), -farthest, farthest)) + 1;
        };
        const SDL_Rect box{floor(left), floor(top), ceil(right) - floor(left), ceil(bottom) - floor(top)};
        SDL_Rect within{};
        return SDL_IntersectRect(&box, &run.clip, &within) ? within : SDL_Rect{};
    }

    std::vector<Run> runs;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

/// The parts of the window that a frame draws differently, as a few boxes.
class Damage {
public:
    void Add(SDL_Rect box) {
        if (IsEmpty(box)) return;
        // A box that touches another becomes one with it, and that one may then touch a third.
        for (auto other = boxes.begin(); other != boxes.end();) {
            if (SDL_HasIntersection(&box, &*other)) {
                box = Union(box, *other);
                boxes.erase(other);
                other = boxes.begin();
            } else {
                ++other;
            }
        }
        boxes.push_back(box);
        if (boxes.size() > mostBoxes) MergeClosest();
    }

    long Area() const {
        long area = 0;
        for (const SDL_Rect& box : boxes) area += ::lumen::Area(box);
        return area;
    }

    std::vector<SDL_Rect> boxes;

private:
    /// Each box costs a pass over the frame's runs, so past a few the two that waste least become one.
    static constexpr size_t mostBoxes = 8;

    void MergeClosest() {
        size_t first = 0, second = 1;
        long leastWaste = LONG_MAX;
        for (size_t a = 0; a < boxes.size(); ++a) {
            for (size_t b = a + 1; b < boxes.size(); ++b) {
                const long waste = ::lumen::Area(Union(boxes[a], boxes[b])) - ::lumen::Area(boxes[a]) -
                                   ::lumen::Area(boxes[b]);
                if (waste < leastWaste) std::tie(leastWaste, first, second) = std::tuple(waste, a, b);
            }
        }
        const SDL_Rect merged = Union(boxes[first], boxes[second]);
        boxes.erase(boxes.begin() + static_cast<long>(second));
        boxes.erase(boxes.begin() + static_cast<long>(first));
        Add(merged);
    }
};

/// Bit for bit, as a frame is compared with the last: a vertex has no padding, and a zero of the other sign
/// only draws again what looks the same.
bool SameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
    static_assert(sizeof(SDL_Vertex) == 2 * sizeof(SDL_FPoint) + sizeof(SDL_Color));
    return std::memcmp(&a, &b, sizeof(SDL_Vertex)) == 0;  // NOLINT(bugprone-suspicious-memory-comparison)
}

/// Runs of the same texture, blending and clip, which may differ in their triangles.
bool SameKind(const Run& a, const Run& b) {
    return a.handle == b.handle && a.blends == b.blends && a.clip == b.clip;
}

/// Adds where a run of `now` draws differently from a run of the same kind in `before`: if their
/// triangles are of the same number and corners, only the triangles that moved or changed colour, else all
/// of both. A run of a texture whose pixels were uploaded again changed whole.
void AddChanges(Damage& damage, const DrawList& now, const Run& a, const DrawList& before, const Run& b,
                const std::vector<SDL_Texture*>& uploaded) {
    const int* indices = &now.indices[a.firstIndex];
    const bool sameShape = a.vertexCount == b.vertexCount && a.indexCount == b.indexCount &&
                           std::find(uploaded.begin(), uploaded.end(), a.handle) == uploaded.end() &&
                           std::equal(indices, indices + a.indexCount, &before.indices[b.firstIndex]);
    if (!sameShape) {
        damage.Add(a.bounds);
        damage.Add(b.bounds);
        return;
    }
    const SDL_Vertex* newer = &now.vertices[a.firstVertex];
    const SDL_Vertex* older = &before.vertices[b.firstVertex];
    if (std::memcmp(newer, older, a.vertexCount * sizeof(SDL_Vertex)) == 0) return;
    for (int corner = 0; corner + 3 <= a.indexCount; corner += 3) {
        const int* triangle = indices + corner;
        if (std::all_of(triangle, triangle + 3, [&](int at) { return SameVertex(newer[at], older[at]); }))
            continue;
        damage.Add(now.BoundsOf(triangle, 3, a));
        damage.Add(before.BoundsOf(triangle, 3, b));
    }
}

/// Where `now` draws differently from `before`. Runs are paired in their order from the front and from the
/// back while they are of the same kind, so that a change of what is in front is seen; the runs between,
/// which came, went or changed kind, are damaged where they were and where they are.
Damage ChangesBetween(const DrawList& now, const DrawList& before,
                      const std::vector<SDL_Texture*>& uploaded) {
    Damage damage;
    const size_t newCount = now.runs.size(), oldCount = before.runs.size();
    size_t front = 0;
    while (front < std::min(newCount, oldCount) && SameKind(now.runs[front], before.runs[front])) {
        AddChanges(damage, now, now.runs[front], before, before.runs[front], uploaded);
        ++front;
    }
    size_t back = 0;
    while (back < std::min(newCount, oldCount) - front &&
           SameKind(now.runs[newCount - 1 - back], before.runs[oldCount - 1 - back])) {
        AddChanges(damage, now, now.runs[newCount - 1 - back], before, before.runs[oldCount - 1 - back],
                   uploaded);
        ++back;
    }
    for (size_t index = front; index < newCount - back; ++index) damage.Add(now.runs[index].bounds);
    for (size_t index = front; index < oldCount - back; ++index) damage.Add(before.runs[index].bounds);
    return damage;
}

}  // namespace

struct Painter::Batch {
    Texture& TextureOf(const Sprite& sprite, bool greyed);
    void DecodeAndUpload();
    void Upload(Decoding& decoding);
    /// Makes a texture of this size, unless it has one.
    void KeepTexture(Texture& texture, int width, int height);
    void Flush();
    void Clip(const Rect& world);
    /// Makes a canvas of the window's size, if it has none of that size. Returns whether it had.
    bool KeepCanvas();
    /// Draws the frame on the canvas within these boxes.
    void Submit(const std::vector<SDL_Rect>& boxes);
    void Show();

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

    /// Textures whose pixels were uploaded for this frame.
    std::vector<SDL_Texture*> uploaded;

    DrawList frame;
    /// What the canvas holds, unless `canvasIsLost`.
    DrawList drawn;
    /// The frame is drawn on it, and it is copied to the window, so that a frame that changes a little of
    /// the window draws only that little.
    std::unique_ptr<SDL_Texture, DestroyTexture> canvas;
    bool canvasIsLost = true;
    bool windowIsCurrent = false;
};

Texture& Painter::Batch::TextureOf(const Sprite& sprite, bool greyed) {
    Texture& texture = textures[greyed][sprite.Shared().get()];
    if (texture.revision != sprite->revision || texture.picture.expired()) {
        texture.picture = sprite.Shared();
        texture.revision = sprite->revision;
        const Picture& picture = *sprite.Shared();
        Decoding& decoding = decodings.emplace_back(
            Decoding{.texture = &texture, .name = picture.name, .greyed = greyed, .bitmap = picture.bitmap});
        if (decoding.bitmap) {
            decoding.size = std::pair(decoding.bitmap->width, decoding.bitmap->height);
        } else if (DecodedAhead ahead = Use<Sprites>().TakeDecodedAhead(picture.name); ahead.pixels.valid()) {
            decoding.ahead = std::move(ahead.pixels);
            decoding.size = ahead.size;
        } else {
            decoding.bytes = Sprite::ReadFile(picture.name);
            decoding.size = Bitmap::SizeOf(decoding.bytes);
        }
    }
    return texture;
}

void Painter::Batch::DecodeAndUpload() {
    const unsigned together = std::clamp(std::thread::hardware_concurrency(), 1u, mostDecoders);
    for (size_t from = 0; from < decodings.size(); from += together) {
        const size_t to = std::min(decodings.size(), from + together);
        std::vector<std::jthread> workers;
        for (size_t index = from; index < to; ++index)
            workers.emplace_back([&, index] { decodings[index].Run(); });
        // Meanwhile the textures are made, of the sizes that the files claim: for a large picture that
        // takes as long as decoding it.
        for (size_t index = from; index < to; ++index) {
            const Decoding& decoding = decodings[index];
            if (decoding.size) KeepTexture(*decoding.texture, decoding.size->first, decoding.size->second);
        }
        workers.clear();
        for (size_t index = from; index < to; ++index) Upload(decodings[index]);
    }
    decodings.clear();
}

void Painter::Batch::KeepTexture(Texture& texture, int width, int height) {
    int oldWidth = 0, oldHeight = 0;
    if (texture.handle) SDL_QueryTexture(texture.handle.get(), nullptr, nullptr, &oldWidth, &oldHeight);
    if (texture.handle && width == oldWidth && height == oldHeight) return;
    texture.handle.reset(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
}

void Painter::Batch::Upload(Decoding& decoding) {
    Texture& texture = *decoding.texture;
    const std::optional<Bitmap> bitmap = std::exchange(decoding.bitmap, std::nullopt);
    if (bitmap)
        KeepTexture(texture, bitmap->width, bitmap->height);
    else
        texture.handle.reset();
    if (!texture.handle) return Log::Error("Could not load the picture \"{}\"", decoding.name);
    texture.isOpaque = decoding.isOpaque;
    SDL_UpdateTexture(texture.handle.get(), nullptr, bitmap->pixels.data(), bitmap->width * 4);
    SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);
    uploaded.push_back(texture.handle.get());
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

bool Painter::Batch::KeepCanvas() {
    int width = 0, height = 0, canvasWidth = 0, canvasHeight = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    if (canvas) SDL_QueryTexture(canvas.get(), nullptr, nullptr, &canvasWidth, &canvasHeight);
    if (canvas && width == canvasWidth && height == canvasHeight) return true;
    canvas.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                   std::max(1, width), std::max(1, height)));
    // Without one, as on a window larger than the largest texture, each frame is drawn whole on the window.
    if (!canvas) return false;
    SDL_SetTextureBlendMode(canvas.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(canvas.get(), SDL_ScaleModeNearest);
    return false;
}

void Painter::Batch::Submit(const std::vector<SDL_Rect>& boxes) {
    static const SDL_BlendMode premultiplied = PremultipliedBlend();
    SDL_SetRenderTarget(renderer, canvas.get());
    for (const SDL_Rect& box : boxes) {
        SDL_RenderSetClipRect(renderer, &box);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, ToByte(barColor.r), ToByte(barColor.g), ToByte(barColor.b), 255);
        SDL_RenderFillRect(renderer, &box);
        for (const Run& run : frame.runs) {
            SDL_Rect clip{};
            // A picture that could not be decoded draws nothing.
            if (run.vertexCount == 0 || !SDL_IntersectRect(&run.bounds, &box, &clip)) continue;
            SDL_RenderSetClipRect(renderer, &clip);
            const SDL_BlendMode blend = run.blends ? premultiplied : SDL_BLENDMODE_NONE;
            run.handle ? SDL_SetTextureBlendMode(run.handle, blend)
                       : SDL_SetRenderDrawBlendMode(renderer, blend);
            SDL_RenderGeometry(renderer, run.handle, &frame.vertices[run.firstVertex], run.vertexCount,
                               &frame.indices[run.firstIndex], run.indexCount);
        }
    }
}

void Painter::Batch::Show() {
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    if (canvas) SDL_RenderCopy(renderer, canvas.get(), nullptr, nullptr);
    windowIsCurrent = true;
}

Painter::Painter(SDL_Renderer* renderer) : batch(std::make_unique<Batch>()) {
    batch->renderer = renderer;
}

Painter::~Painter() = default;

FrameShown Painter::PaintFrame(bool always) {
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
    b.uploaded.clear();
    if (!b.decodings.empty()) b.DecodeAndUpload();
    for (size_t index = 0; index < b.frame.runs.size(); ++index) {
        Run& run = b.frame.runs[index];
        const Texture* texture = b.runTextures[index];
        run.handle = texture ? texture->handle.get() : nullptr;
        run.blends = b.runShadeBlends[index] || (texture && !texture->isOpaque);
        if (texture && !run.handle) run.vertexCount = 0;
        run.bounds = run.vertexCount == 0
                         ? SDL_Rect{}
                         : b.frame.BoundsOf(&b.frame.indices[run.firstIndex], run.indexCount, run);
    }

    const bool canvasIsLost = std::exchange(b.canvasIsLost, false);
    const bool canvasIsKept = b.KeepCanvas() && !canvasIsLost;
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(b.renderer, &width, &height);
    const SDL_Rect window{0, 0, width, height};
    std::optional<Damage> changes;
    if (canvasIsKept) changes = ChangesBetween(b.frame, b.drawn, b.uploaded);
    // Past about half the window, drawing the rest too costs little more than working out what to leave.
    constexpr float mostToRedraw = 0.5f;
    if (changes && static_cast<float>(changes->Area()) > mostToRedraw * static_cast<float>(Area(window)))
        changes.reset();
    if (!changes) changes.emplace().boxes = {window};

    FrameShown painted{
        .redrawn = std::min(1.0f, static_cast<float>(changes->Area()) / static_cast<float>(Area(window)))};
    if (!changes->boxes.empty()) {
        b.Submit(changes->boxes);
        std::swap(b.frame, b.drawn);
        b.windowIsCurrent = false;
        b.canvasIsLost = !b.canvas;
    }
    if (always || !b.windowIsCurrent) {
        b.Show();
        painted.shown = true;
    }
    return painted;
}

void Painter::Forget() {
    batch->canvasIsLost = true;
    batch->windowIsCurrent = false;
}

void Painter::ForgetTextures() {
    Forget();
    for (auto& textures : batch->textures) textures.clear();
    batch->canvas.reset();
}

void Painter::ForgetWindow() {
    batch->windowIsCurrent = false;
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
