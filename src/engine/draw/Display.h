#pragma once

#include <memory>

#include "engine/draw/Bitmap.h"

struct SDL_Renderer;
struct SDL_Window;

namespace lumen {

class Painter;

/// What bringing the window up to date did.
struct FrameShown {
    explicit operator bool() const { return shown; }

    /// Whether the window was drawn on, to be shown; it is not when it would look as it does.
    bool shown = false;
    /// The share of the window's pixels drawn again: what changed since the frame last drawn.
    float redrawn = 0;
};

/// The window and its renderer. A run without a window gets a hidden one, when it first captures the screen.
class Display {
public:
    /// Throws a line for the player when there is no display.
    Display();
    ~Display();

    /// Draws the scenes where they changed and shows them, unless they would look as they did when last
    /// shown.
    FrameShown Present();
    /// Makes the next `Present` draw, as when the window's pixels were lost.
    void Refresh();
    /// Makes every texture again, as the graphics device was reset.
    void ReloadTextures();
    /// Draws the scenes and returns the pixels.
    Bitmap Capture();

    /// Tells the `Screen` the window's present size.
    void FollowWindow();
    /// The renderer's pixels for each of the pointer's; more than one on a dense display.
    float PixelDensity() const;
    void SetIcon(const Bitmap& icon);

    /// For the benchmark that compares the engine with bare calls.
    SDL_Renderer* Renderer() const { return renderer.get(); }

private:
    struct Video {
        Video();
        ~Video();
    };

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer;
    std::unique_ptr<Painter> painter;
};

Bitmap CaptureScreen();

}  // namespace lumen
