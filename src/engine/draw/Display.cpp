/*
 * Owns SDL's video subsystem, the window and its renderer, and leaves the drawing to a `Painter`.
 * The members are built in the order video, window, renderer, painter, each needing what came
 * before, and are destroyed in reverse. `Present` swaps only when the painter drew something,
 * while `Capture` paints and reads the pixels back without showing them. A failure to open any of
 * them, or to read pixels, throws with SDL's own message.
 */
#include "engine/draw/Display.h"

#include <algorithm>

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include "engine/Application.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Screen.h"

namespace lumen {
namespace {

constexpr int leastWidth = 640;
constexpr int leastHeight = 360;
/// On a display slower than this, waiting for it would slow the game.
constexpr int leastSyncedRate = 59;

// Call it straight after the SDL call that failed, as a later call may replace the message.
[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// The size asked for, shrunk to fit the desktop's free area with its shape kept, so that a small screen
/// shows the whole window and its title bar.
SDL_Point FitOnDesktop(Vec2 size) {
    constexpr float desktopShare = 0.92f;
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || desktop.w <= 0 || desktop.h <= 0) {
        return {static_cast<int>(size.x), static_cast<int>(size.y)};
    }
    // The 1 keeps a small window from growing. A size of 1920 by 1080 on a free area of 1280 by
    // 720 shrinks by about 0.613, to 1177 by 662.
    const float shrink = std::min({1.0f, desktopShare * static_cast<float>(desktop.w) / size.x,
                                   desktopShare * static_cast<float>(desktop.h) / size.y});
    return {std::max(leastWidth, static_cast<int>(size.x * shrink)),
            std::max(leastHeight, static_cast<int>(size.y * shrink))};
}

SDL_Window* OpenWindow() {
    const AppOptions& options = App().Options();
    const Uint32 flags =
        options.hasWindow ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    // A hidden window is not fitted, so that the size of a capture does not depend on the desktop.
    const SDL_Point size = options.hasWindow ? FitOnDesktop(options.screenSize)
                                             : SDL_Point{static_cast<int>(options.screenSize.x),
                                                         static_cast<int>(options.screenSize.y)};
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, size.x, size.y, flags | SDL_WINDOW_OPENGL);
    if (!window) Fail("Cannot open a window");
    if (options.hasWindow) SDL_SetWindowMinimumSize(window, leastWidth, leastHeight);
    return window;
}

SDL_Renderer* OpenRenderer(SDL_Window* window) {
    SDL_DisplayMode mode{};
    SDL_GetWindowDisplayMode(window, &mode);
    // A rate that SDL does not know is 0, which counts as too slow to wait for.
    const bool synced = App().Options().hasWindow && mode.refresh_rate >= leastSyncedRate;
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | (synced ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!renderer) Fail("Cannot draw with OpenGL");
    return renderer;
}

/// Mesa never frees what its globals hold. Were it unloaded with the window, every start within one process
/// would lose that memory, and the leak checker would say so.
void KeepGraphicsDriverLoaded() {
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* names) {
            static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    for (const std::string& library : libraries) {
        // `RTLD_NOLOAD` gives a handle only for what is already loaded, and `RTLD_NODELETE` pins
        // it. `dlclose` then gives back just the reference taken here.
        if (void* handle = dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(handle);
    }
}

}  // namespace

Display::Video::Video() {
    const bool hasWindow = App().Options().hasWindow;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // With no window, an interrupt from the terminal ends the process as usual instead of becoming
    // an SDL quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, hasWindow ? "0" : "1");
    // Left to choose, SDL would fall back on a window that nobody can see. The environment may overrule this.
    const char* drivers = !hasWindow ? "offscreen" : std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, hasWindow ? SDL_HINT_DEFAULT : SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot open a window, as no display answers");
}

Display::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Display::Display()
    : window(OpenWindow(), &SDL_DestroyWindow),
      renderer(OpenRenderer(window.get()), &SDL_DestroyRenderer),
      painter(std::make_unique<Painter>(renderer.get())) {
    // Only now, with the renderer made, is the driver among the loaded libraries.
    KeepGraphicsDriverLoaded();
    if (App().Options().hasWindow) FollowWindow();
}

Display::~Display() = default;

FrameShown Display::Present() {
    const FrameShown shown = painter->PaintFrame(false);
    // Presenting without having drawn could bring up a back buffer with stale contents.
    if (shown) SDL_RenderPresent(renderer.get());
    return shown;
}

void Display::Refresh() {
    painter->Forget();
}

void Display::ReloadTextures() {
    painter->ForgetTextures();
}

Bitmap Display::Capture() {
    // `true` copies the canvas to the window even if nothing changed, so that there is something
    // to read. The read comes before any present, after which the back buffer is undefined.
    painter->PaintFrame(true);
    // What was read was not shown.
    painter->ForgetWindow();
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    Bitmap bitmap(width, height);
    if (SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                             width * 4) != 0) {
        Fail("Cannot capture the screen");
    }
    // Byte 3 of each four is alpha; a capture is opaque whatever the framebuffer held there.
    for (size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4) bitmap.pixels[alpha] = 255;
    return bitmap;
}

void Display::FollowWindow() {
    painter->Forget();
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    Use<Screen>().Resize(Vec2(width, height));
}

// Rests on `FollowWindow` having run since the last resize. A screen 2560 pixels wide in a window
// of 1280 units gives 2.
float Display::PixelDensity() const {
    int width = 1;
    SDL_GetWindowSize(window.get(), &width, nullptr);
    return Use<Screen>().Size().x / static_cast<float>(std::max(1, width));
}

void Display::SetIcon(const Bitmap& icon) {
    // The surface borrows the icon's pixels, which must outlive it. SDL keeps its own copy for the
    // window, so the surface can go at once.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.pixels.data()), icon.width, icon.height,
                                           32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window.get(), surface);
    SDL_FreeSurface(surface);
}

Bitmap CaptureScreen() {
    return Use<Display>().Capture();
}

}  // namespace lumen
