#include "engine/system/MainLoop.h"

#include <chrono>
#include <thread>

#include <SDL.h>

#include "engine/Application.h"
#include "engine/draw/Display.h"
#include "engine/draw/Sprite.h"
#include "engine/media/Mixer.h"
#include "engine/ui/Input.h"

namespace lumen {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr std::chrono::milliseconds backgroundTick(100);

void HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: Use<Display>().FollowWindow(); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST: App().SetPaused(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: App().SetPaused(false); break;
        case SDL_WINDOWEVENT_EXPOSED:
            if (App().IsPaused()) Use<Display>().Present();
            break;
        default: break;
    }
}

// SDL reports the first finger as the mouse, so touch needs nothing of its own.
void HandleEvent(const SDL_Event& event) {
    Input& input = Use<Input>();
    const auto at = [](int x, int y) { return Vec2(x, y) * Use<Display>().PixelDensity(); };
    switch (event.type) {
        case SDL_QUIT: App().Quit(); break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event.window); break;
        case SDL_MOUSEMOTION:
            if (!App().IsPaused()) input.Move(at(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
            // With no window manager, nothing else would say that the player is back.
            App().SetPaused(false);
            if (event.button.button == SDL_BUTTON_LEFT) input.Press(at(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.Release(at(event.button.x, event.button.y));
            break;
        case SDL_MOUSEWHEEL:
            if (!App().IsPaused()) input.Wheel(event.wheel.preciseY - event.wheel.preciseX);
            break;
        case SDL_TEXTINPUT: input.Type(event.text.text); break;
        case SDL_KEYDOWN: input.Key(SDL_GetKeyName(event.key.keysym.sym)); break;
        default: break;
    }
}

}  // namespace

void OpenWindow(const std::string& icon) {
    Display& display = Use<Display>();
    if (const auto pixels = Sprite::Load(icon)->Decode()) display.SetIcon(*pixels);
    Use<Mixer>().OpenDevice();
}

void RunMainLoop() {
    const auto frameLength = std::chrono::duration_cast<SteadyClock::duration>(Duration(Clock::frameLength));
    Application& app = App();
    auto last = SteadyClock::now();
    auto due = last;
    while (!app.WantsToQuit()) {
        for (SDL_Event event; SDL_PollEvent(&event);) HandleEvent(event);

        const auto now = SteadyClock::now();
        app.Frame(Duration(now - std::exchange(last, now)).count());
        if (app.IsPaused()) {
            std::this_thread::sleep_for(backgroundTick);
            continue;
        }
        Use<Display>().Present();
        // A late frame is not made up for by rushing the next ones.
        due = std::max(due + frameLength, now);
        std::this_thread::sleep_until(due);
    }
}

}  // namespace lumen
