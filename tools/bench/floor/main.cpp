// The floor of the window game: a bare SDL program that opens a window as the game does and draws the scene
// of the DrawFloor benchmark every frame, as fast as it can. It prints how long after the process started its
// first frame was shown, the mean time of a frame, and its peak memory, for the game's to be set beside.

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <SDL.h>
#include <sys/resource.h>

#include "engine/system/ProcessClock.h"

namespace {

using lumen::BootSeconds;
using lumen::StartSeconds;

constexpr int width = 1600;
constexpr int height = 900;
constexpr int spriteCount = 300;
constexpr int spriteSide = 128;
constexpr int labelCount = 20;
constexpr int labelWidth = 150;
constexpr int labelHeight = 36;
constexpr int defaultFrames = 600;

std::vector<uint8_t> Filled(int w, int h, uint8_t alpha) {
    // Widened before the multiplication, so that a large picture's byte count does not overflow an
    // int.
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
    // The same bytes as in the DrawFloor benchmark: alpha in every fourth, a repeating pattern in
    // the rest.
    for (size_t at = 0; at < pixels.size(); ++at) pixels[at] = at % 4 == 3 ? alpha : at * 7 % 251;
    return pixels;
}

// Fills a texture once, before the first frame, so that no frame pays for sending pixels. The
// renderer owns it, and destroying the renderer frees it.
SDL_Texture* Upload(SDL_Renderer* renderer, int w, int h, uint8_t alpha, SDL_BlendMode blend) {
    const std::vector<uint8_t> pixels = Filled(w, h, alpha);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), w * 4);
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

SDL_FRect Box(float middleX, float middleY, float w, float h) {
    return {middleX - w / 2, middleY - h / 2, w, h};
}

// PlaceX and PlaceY must stay in step with the benchmark's PlaceOf, or the two scenes differ.
// Index 1 lands at (237, 171).
float PlaceX(int index) {
    return static_cast<float>(100 + index * 137 % 1400);
}

float PlaceY(int index) {
    return static_cast<float>(100 + index * 71 % 700);
}

}  // namespace

int main(int argc, char** argv) {
    // atoi gives 0 for text that is no number. At least one frame is kept, because the mean is
    // divided by this count.
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : defaultFrames;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    // SDL turns batching off by default when a render driver is named, so it is asked for here.
    // Both hints must be set before the renderer is made.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "Cannot open a window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // No vertical sync is asked for, so a frame need not wait for the display. A failed window
    // gives a null renderer too, and the one check below covers both.
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "Cannot draw with OpenGL: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Texture* background = Upload(renderer, width, height, 255, SDL_BLENDMODE_NONE);
    SDL_Texture* sprite = Upload(renderer, spriteSide, spriteSide, 160, SDL_BLENDMODE_BLEND);
    SDL_Texture* label = Upload(renderer, labelWidth, labelHeight, 160, SDL_BLENDMODE_BLEND);

    double firstShown = 0, drawStart = 0;
    // Frame 0 is drawn in addition to those asked for: with 600, 601 are drawn and the last 600
    // are timed. That keeps the slower first frame out of the mean.
    for (int frame = 0; frame <= frames; ++frame) {
        if (frame == 1) drawStart = BootSeconds();
        // Events are taken and dropped, which keeps the window responsive. Closing it does not end
        // the run.
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
        SDL_RenderClear(renderer);
        const SDL_FRect whole = Box(width / 2.0f, height / 2.0f, width, height);
        SDL_RenderCopyF(renderer, background, nullptr, &whole);
        for (int index = 0; index < spriteCount; ++index) {
            const SDL_FRect box = Box(PlaceX(index), PlaceY(index), spriteSide, spriteSide);
            SDL_RenderCopyF(renderer, sprite, nullptr, &box);
        }
        // Labels come last and so lie on top. The factor of 13 gives them places other than those
        // of the first 20 sprites, save for index 0.
        for (int index = 0; index < labelCount; ++index) {
            const SDL_FRect box = Box(PlaceX(index * 13), PlaceY(index * 13), labelWidth, labelHeight);
            SDL_RenderCopyF(renderer, label, nullptr, &box);
        }
        SDL_RenderPresent(renderer);
        // Taken once the present has returned, so window, textures and first drawing all count.
        if (frame == 0) firstShown = BootSeconds();
    }
    const double frameSeconds = (BootSeconds() - drawStart) / frames;

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("first frame %.0f ms after the start\n", (firstShown - StartSeconds()) * 1000);
    std::printf("%d frames, %.2f ms each\n", frames, frameSeconds * 1000);
    // Linux gives ru_maxrss in KiB, as the text says.
    std::printf("peak memory %ld KiB\n", usage.ru_maxrss);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
