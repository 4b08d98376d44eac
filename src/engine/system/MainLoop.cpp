#include "engine/system/MainLoop.h"

#include <chrono>
#include <thread>

#include <SDL.h>
#include <fmt/core.h>

#include "engine/Application.h"
#include "engine/draw/Display.h"
#include "engine/draw/Sprite.h"
#include "engine/media/Mixer.h"
#include "engine/media/VideoPlayer.h"
#include "engine/scene/World.h"
#include "engine/system/ProcessClock.h"
#include "engine/time/Clock.h"
#include "engine/ui/Input.h"

namespace lumen {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr std::chrono::milliseconds backgroundTick(100);
constexpr std::chrono::seconds reportEvery(1);

/// A player who has not touched the game for a while is not watching closely, so a screen that changes
/// little (a menu's idle animations, a paused level, a level that is only watched) is shown at a half, then a
/// third of the rate; a screen that changes much, or a film, keeps the full rate, and the first touch brings
/// it back. While the
/// game's time stands still, as under the pause panel, the half rate comes sooner.
class Pace {
public:
    void Touched() { lastTouch = SteadyClock::now(); }

    /// How long to the next frame after one that drew this share of the window again.
    SteadyClock::duration FrameAfter(float redrawn, bool timeStands, SteadyClock::time_point now) {
        static const auto frameLength =
            std::chrono::duration_cast<SteadyClock::duration>(Duration(Clock::frameLength));
        if (redrawn > mostRedrawnWhenCalm || VideoPlayer::AnyPlaying()) lastBusy = now;
        if (now - lastBusy < busyFor) return frameLength;
        const auto untouched = now - lastTouch;
        return untouched >= stillAfter                                            ? 3 * frameLength
               : untouched >= (timeStands ? calmWhileTimeStandsAfter : calmAfter) ? 2 * frameLength
                                                                                  : frameLength;
    }

private:
    static constexpr std::chrono::seconds calmAfter{10};
    static constexpr std::chrono::seconds calmWhileTimeStandsAfter{2};
    static constexpr std::chrono::seconds stillAfter{60};
    static constexpr float mostRedrawnWhenCalm = 0.25f;
    /// A film may change every other frame only.
    static constexpr std::chrono::seconds busyFor{1};

    SteadyClock::time_point lastTouch = SteadyClock::now();
    SteadyClock::time_point lastBusy{};
};

/// What `--frame-times` prints: the first frame once, then each second the frames run, the time spent on
/// them (logic, then drawing and showing), how many were shown, as a still frame is not shown again, the
/// share of the window's pixels drawn again, as only what changed is, and the scene that was active.
class FrameReport {
public:
    void Ran(Duration logic, Duration drawing, FrameShown shown) {
        if (!shownFirst) {
            shownFirst = true;
            fmt::print("first frame {:.0f} ms after the start\n", (BootSeconds() - StartSeconds()) * 1000);
            std::fflush(stdout);
            since = SteadyClock::now();
            return;
        }
        ++frames;
        shownFrames += shown.shown;
        redrawn += shown.redrawn;
        logicTime += logic;
        drawingTime += drawing;
        const auto now = SteadyClock::now();
        if (now - since < reportEvery) return;
        const double milliseconds = 1000.0 / frames;
        fmt::print(
            "{}: {} frames in {:.2f} s, {:.2f} ms of work each ({:.2f} logic, {:.2f} drawing), {} shown, "
            "{:.1f}% of the pixels drawn again\n",
            Use<World>().ActiveScene().name, frames, Duration(now - since).count(),
            (logicTime + drawingTime).count() * milliseconds, logicTime.count() * milliseconds,
            drawingTime.count() * milliseconds, shownFrames, 100 * redrawn / frames);
        std::fflush(stdout);
        *this = FrameReport{.shownFirst = true, .since = now};
    }

    bool shownFirst = false;
    SteadyClock::time_point since{};
    int frames = 0;
    int shownFrames = 0;
    double redrawn = 0;
    Duration logicTime{}, drawingTime{};
};

void HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: Use<Display>().FollowWindow(); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST: App().SetPaused(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: App().SetPaused(false); break;
        case SDL_WINDOWEVENT_EXPOSED:
            Use<Display>().Refresh();
            if (App().IsPaused()) Use<Display>().Present();
            break;
        default: break;
    }
}

/// The key's name after what was held with it, as "Ctrl+V".
std::string KeyName(const SDL_Keysym& key) {
    std::string name;
    if ((key.mod & KMOD_CTRL) != 0) name += "Ctrl+";
    if ((key.mod & KMOD_SHIFT) != 0) name += "Shift+";
    if ((key.mod & KMOD_ALT) != 0) name += "Alt+";
    return name + SDL_GetKeyName(key.sym);
}

// SDL reports the first finger as the mouse, so touch needs nothing of its own.
void HandleEvent(const SDL_Event& event, Pace& pace) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEWHEEL:
        case SDL_KEYDOWN:
        case SDL_TEXTINPUT: pace.Touched(); break;
        default: break;
    }
    Input& input = Use<Input>();
    const auto at = [](int x, int y) { return Vec2(x, y) * Use<Display>().PixelDensity(); };
    switch (event.type) {
        case SDL_QUIT: App().Quit(); break;
        case SDL_RENDER_TARGETS_RESET: Use<Display>().Refresh(); break;
        case SDL_RENDER_DEVICE_RESET: Use<Display>().ReloadTextures(); break;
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
        case SDL_KEYDOWN: input.Key(KeyName(event.key.keysym)); break;
        default: break;
    }
}

/// Set once the first frame is shown, the player sees the window that much sooner.
std::string windowIcon;

}  // namespace

void OpenWindow(const std::string& icon) {
    Use<Sprites>().DecodeAhead(icon);
    windowIcon = icon;
    Use<Display>();
}

void RunMainLoop(bool reportTimes) {
    Application& app = App();
    FrameReport report;
    Pace pace;
    bool firstFrame = true;
    auto last = SteadyClock::now();
    auto due = last;
    while (!app.WantsToQuit()) {
        for (SDL_Event event; SDL_PollEvent(&event);) HandleEvent(event, pace);

        const auto now = SteadyClock::now();
        app.Frame(Duration(now - std::exchange(last, now)).count());
        if (app.IsPaused()) {
            std::this_thread::sleep_for(backgroundTick);
            continue;
        }
        const auto drawn = SteadyClock::now();
        const FrameShown shown = Use<Display>().Present();
        if (reportTimes) report.Ran(drawn - now, SteadyClock::now() - drawn, shown);
        // The player sees the window a tenth of a second sooner; the music waits for the device.
        if (std::exchange(firstFrame, false)) {
            Use<Mixer>().OpenDevice();
            DecodedAhead icon = Use<Sprites>().TakeDecodedAhead(windowIcon);
            if (const auto pixels = icon.pixels.valid() ? icon.pixels.get() : std::nullopt)
                Use<Display>().SetIcon(*pixels);
        }
        // A late frame is not made up for by rushing the next ones.
        due = std::max(due + pace.FrameAfter(shown.redrawn, TimeScale() == 0, now), now);
        std::this_thread::sleep_until(due);
    }
}

void ReportStartFailure(const std::string& why) {
    fmt::print(stderr, "{}\n", why);
    std::fflush(stderr);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Lumenstay cannot start", why.c_str(), nullptr);
}

}  // namespace lumen
