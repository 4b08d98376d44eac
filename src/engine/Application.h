#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/time/Clock.h"

namespace lumen {

/// What the game believes it runs on; some of its paths differ by platform.
enum class Platform { Linux, Android, IOS, Browser };

struct AppOptions {
    std::string dataFolder;
    /// The baked content; by default the folder that the build puts beside the program.
    std::string assetFolder = {};
    /// Without a window nothing is drawn unless the screen is captured, and nothing is heard.
    bool hasWindow = false;
    std::string title = "Lumenstay";
    Vec2 screenSize{1600, 900};
    /// By default a fresh one.
    std::optional<uint64_t> seed = {};
    /// The local time at which a virtual wall clock starts; by default the machine's clock is used.
    std::optional<DateTime> now = {};
    std::string timeZone = {};
    /// By default the language chosen last.
    std::string language = {};
    Platform platform = Platform::Linux;
};

/// One run of the game: its time, its frames, and everything of which there is one per run.
/// One exists at a time; destroying it quits, and another may then be made.
class Application {
public:
    /// Throws a line for the player when the run cannot start.
    explicit Application(AppOptions options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* Current() { return current; }

    /// Runs one frame of logic, `realSeconds` after the last. While paused, only real time passes.
    void Frame(double realSeconds = Clock::frameLength);

    void SetPaused(bool paused);
    bool IsPaused() const { return isPaused; }

    /// Asks whoever runs the frames to stop after this one.
    void Quit() { wantsToQuit = true; }
    bool WantsToQuit() const { return wantsToQuit; }
    /// Runs the quit hooks and destroys every object. The destructor does this if nobody has.
    void Shutdown();

    const AppOptions& Options() const { return options; }
    /// How many exceptions have left a hook, handler, routine or task.
    int Escapes() const { return escapes; }

    /// Makes the run's one `T`. These are destroyed, after every object, in the reverse of their order.
    template <class T, class Implementation = T, class... Args>
    Implementation& Provide(Args&&... args) {
        auto made = std::make_shared<Implementation>(std::forward<Args>(args)...);
        Store(SlotOf<T>(), std::shared_ptr<T>(made));
        return *made;
    }

    /// The run's one `T`, made on first use if it needs no arguments.
    template <class T>
    T& Get() {
        if (T* found = Find<T>()) return *found;
        if constexpr (std::is_default_constructible_v<T>) {
            return Provide<T>();
        } else {
            ThrowMissing(typeid(T));
        }
    }

    template <class T>
    T* Find() const {
        const size_t slot = SlotOf<T>();
        return slot < slots.size() ? static_cast<T*>(slots[slot]) : nullptr;
    }

    Clock clock;
    /// Raised a few times a second while paused, when nothing else runs.
    Event<> onBackgroundTick;

private:
    friend void ReportEscape(std::string_view, const std::exception_ptr&);

    template <class T>
    static size_t SlotOf() {
        static const size_t slot = slotCount++;
        return slot;
    }
    void Store(size_t slot, std::shared_ptr<void> part);
    void Start();
    void ReleaseParts();
    [[noreturn]] static void ThrowMissing(const std::type_info& type);

    static inline Application* current = nullptr;
    static inline size_t slotCount = 0;

    AppOptions options;
    std::vector<void*> slots;
    std::vector<std::pair<size_t, std::shared_ptr<void>>> parts;
    int escapes = 0;
    bool isPaused = false;
    bool wantsToQuit = false;
    bool hasShutDown = false;
};

inline Application& App() {
    return *Application::Current();
}

/// The run's one `T`.
template <class T>
T& Use() {
    return App().Get<T>();
}

/// The class's name without its namespaces.
std::string NameOfType(const std::type_info& type);

inline float DeltaTime() {
    return App().clock.deltaTime;
}
inline float RealDeltaTime() {
    return App().clock.realDeltaTime;
}
inline double GameTime() {
    return App().clock.gameTime;
}
inline double RealTime() {
    return App().clock.realTime;
}
inline float TimeScale() {
    return App().clock.timeScale;
}
/// 0 stops game time and 1 runs it, from the next frame on.
inline void SetTimeScale(float scale) {
    App().clock.timeScale = scale;
}
inline DateTime UtcNow() {
    return App().clock.UtcNow();
}
inline DateTime LocalNow() {
    return App().clock.LocalNow();
}

}  // namespace lumen
