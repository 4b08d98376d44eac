// Each benchmark stands beside its floor: the least that the same work could cost on this machine.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/draw/Display.h"
#include "engine/draw/Screen.h"
#include "engine/system/DataFolder.h"

namespace lumen {
namespace {

constexpr int tweenedEvery = 10;
constexpr int spriteSide = 128;
constexpr int labelCount = 20;
constexpr const char* labelText = "Level 12";

// The cheapest useful component: one multiply and add a frame, so what Frame measures is mostly
// the engine's cost of reaching it.
class Mover : public Component {
    void OnUpdate() override { Owner().position += velocity * DeltaTime(); }

    Vec3 velocity{1, 0.5f, 0};
};

// Times one frame of a scene with as many movers as the benchmark's argument. None of them has a
// picture, so this is the cost of updating and not of drawing.
void Frame(benchmark::State& state) {
    const TemporaryFolder folder;
    Application app({.dataFolder = folder.Path()});
    for (int index = 0; index < state.range(0); ++index) {
        Object& object = Use<World>().ActiveScene().AddChild("Mover");
        object.Add<Mover>();
        // Indexes 0, 10, 20 and so on get a tween, which makes 200 of 2000. It repeats back and
        // forth, so it is still at work however many frames are timed.
        if (index % tweenedEvery == 0)
            Tween::Scale(object, 2, 1).Curve(Ease::InOutQuad).Repeating(Tween::Repeat::YoYo);
    }
    // Two frames run before the timing, so that work done once at the start stays out of it.
    app.Frame();
    app.Frame();
    for ([[maybe_unused]] auto step : state) app.Frame();
}

// Keeps a virtual call for each mover in the floor, as the engine's components have their own.
struct Updatable {
    virtual ~Updatable() = default;
    virtual void Update(float seconds) = 0;
};

struct PlainMover : Updatable {
    void Update(float seconds) override { position += velocity * seconds; }

    Vec3 position{0};
    Vec3 velocity{1, 0.5f, 0};
};

// Does the arithmetic of Frame's movers with one virtual call each, and nothing for the scene or
// the tweens.
void FrameFloor(benchmark::State& state) {
    std::vector<std::unique_ptr<Updatable>> movers(state.range(0));
    for (auto& mover : movers) mover = std::make_unique<PlainMover>();
    // Keeps the compiler from assuming what the pointers lead to, which could let it drop the
    // virtual calls.
    benchmark::DoNotOptimize(movers);
    for ([[maybe_unused]] auto step : state) {
        for (const auto& mover : movers) mover->Update(Clock::frameLength);
    }
}

Bitmap Filled(int width, int height, uint8_t alpha) {
    Bitmap bitmap(width, height);
    // Every fourth byte is alpha. The others follow a pattern that is the same on every run: bytes
    // 0, 1 and 2 are 0, 7 and 14, and byte 36 wraps round to 1.
    for (size_t at = 0; at < bitmap.pixels.size(); ++at)
        bitmap.pixels[at] = at % 4 == 3 ? alpha : at * 7 % 251;
    return bitmap;
}

/// In window pixels.
Vec2 PlaceOf(int index) {
    // Scatters by remainders, so that both drawing benchmarks get the same places without chance.
    // Index 0 is at (100, 100), 1 at (237, 171) and 11 at (207, 181); x stays below 1500 and y
    // below 800.
    return Vec2(100 + index * 137 % 1400, 100 + index * 71 % 700);
}

/// Reading a pixel back makes the driver finish the frame.
void Finish(SDL_Renderer* renderer) {
    const SDL_Rect corner{0, 0, 1, 1};
    uint32_t pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

void Draw(benchmark::State& state) {
    const TemporaryFolder folder;
    Application app({.dataFolder = folder.Path()});
    const Screen& screen = Use<Screen>();
    const auto place = [&](Vec2 windowPixels) -> Object& {
        Object& object = Use<World>().ActiveScene().AddChild("Drawn");
        object.position = {screen.FromWorld().Inverse() * windowPixels, 0};
        // Cancels the screen's own scale, so that a bitmap pixel covers one window pixel, as it
        // does in DrawFloor.
        object.scale = Vec2(pixelsPerUnit / screen.PixelsPerUnit());
        return object;
    };
    Object& background = place(screen.Size() / 2.0f);
    background.position.z = 1;
    background.Add<Image>().sprite = Sprite::FromBitmap(Filled(screen.Size().x, screen.Size().y, 255));
    const Sprite sprite = Sprite::FromBitmap(Filled(spriteSide, spriteSide, 160));
    for (int index = 0; index < state.range(0); ++index) place(PlaceOf(index)).Add<Image>().sprite = sprite;
    for (int index = 0; index < labelCount; ++index)
        place(PlaceOf(index * 13)).Add<Text>().SetText(labelText);

    Display& display = Use<Display>();
    display.Present();
    for ([[maybe_unused]] auto step : state) {
        // The order matters: the frame moves the game on, the refresh asks for a new drawing, the
        // present makes it, and reading back waits until it is done.
        app.Frame();
        // A still scene would otherwise be drawn once; this measures the drawing.
        display.Refresh();
        display.Present();
        Finish(display.Renderer());
    }
}

// Draws the same layout as Draw with bare SDL calls. The application is started for its window and
// renderer, and runs no frame of its own. Labels are ready textures here, so laying out text is no
// part of the floor.
void DrawFloor(benchmark::State& state) {
    const TemporaryFolder folder;
    Application app({.dataFolder = folder.Path()});
    SDL_Renderer* renderer = Use<Display>().Renderer();
    const auto upload = [&](const Bitmap& bitmap, SDL_BlendMode blend) {
        SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                 bitmap.width, bitmap.height);
        // The last argument is the length of a row in bytes, at four bytes a pixel.
        SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.width * 4);
        SDL_SetTextureBlendMode(texture, blend);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        return texture;
    };
    const Vec2 window = Use<Screen>().Size(), labelSize(150, 36);
    // The background is opaque, so it is copied without blending.
    SDL_Texture* background = upload(Filled(window.x, window.y, 255), SDL_BLENDMODE_NONE);
    SDL_Texture* sprite = upload(Filled(spriteSide, spriteSide, 160), SDL_BLENDMODE_BLEND);
    SDL_Texture* label = upload(Filled(labelSize.x, labelSize.y, 160), SDL_BLENDMODE_BLEND);
    const auto copy = [&](SDL_Texture* texture, Vec2 middle, Vec2 size) {
        // SDL wants the top left corner: a sprite of 128 with its middle at (237, 171) starts at
        // (173, 107).
        const SDL_FRect box{middle.x - size.x / 2, middle.y - size.y / 2, size.x, size.y};
        SDL_RenderCopyF(renderer, texture, nullptr, &box);
    };
    for ([[maybe_unused]] auto step : state) {
        SDL_RenderClear(renderer);
        copy(background, window / 2.0f, window);
        for (int index = 0; index < state.range(0); ++index) copy(sprite, PlaceOf(index), Vec2(spriteSide));
        for (int index = 0; index < labelCount; ++index) copy(label, PlaceOf(index * 13), labelSize);
        SDL_RenderPresent(renderer);
        Finish(renderer);
    }
}

BENCHMARK(Frame)->Arg(2000)->Arg(20000);
BENCHMARK(FrameFloor)->Arg(2000)->Arg(20000);
// Wall time counts here, because drawing may be done or waited for outside this thread's processor
// time.
BENCHMARK(Draw)->Arg(300)->UseRealTime();
BENCHMARK(DrawFloor)->Arg(300)->UseRealTime();

}  // namespace
}  // namespace lumen
