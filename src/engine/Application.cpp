/*
 * Builds the engine's services, drives them frame by frame and takes them down again. One
 * application can exist at a time, reachable through `current`, and it owns its parts in the order
 * in which they were made. Frame fixes the order in which input, physics steps, components,
 * routines, tweens and layout see each other's changes. Two helpers turn type names into readable
 * text and log exceptions that would otherwise escape.
 */
#include "engine/Application.h"

#include <random>

#include <cxxabi.h>

#include "engine/EngineComponents.h"
#include "engine/content/Description.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/media/Mixer.h"
#include "engine/navigation/Collider.h"
#include "engine/scene/World.h"
#include "engine/system/DataFolder.h"
#include "engine/system/Preferences.h"
#include "engine/text/Localization.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tween.h"
#include "engine/ui/Input.h"

namespace lumen {

Application::Application(AppOptions given) : clock(given.now, given.timeZone), options(std::move(given)) {
    // Thrown outside the try block, so a refused second application does not run ReleaseParts and
    // clear the `current` of the first.
    if (current) throw std::logic_error("Only one application can run at a time");
    current = this;
    try {
        Start();
    } catch (...) {
        // A constructor that throws gets no destructor call, so the parts made so far have to be
        // released here.
        ReleaseParts();
        throw;
    }
}

void Application::Start() {
    Provide<DataFolder>(options.dataFolder);
    Provide<Preferences>(DataPath(Preferences::fileName));
    Provide<Resources>(options.assetFolder);
    Provide<Random>(options.seed ? *options.seed : std::random_device()());
    Provide<Localization>(options.language);
    Provide<Mixer>();
    Provide<Scheduler>();
    Provide<World>();
    RegisterEngineComponents(Provide<Registry>());
}

Application::~Application() {
    Shutdown();
    ReleaseParts();
}

void Application::Frame(double realSeconds) {
    // While paused, only real time and the background tick go on: no component, routine or tween
    // advances.
    if (isPaused) {
        clock.PassRealTime(realSeconds);
        onBackgroundTick();
        return;
    }
    World& world = Get<World>();
    Scheduler& scheduler = Get<Scheduler>();

    clock.BeginFrame(realSeconds);
    Get<Input>().Deliver();
    // Depending on the time that has built up, this runs no times, once or several times in a
    // frame.
    while (clock.TakeFixedStep()) {
        world.Run(Phase::FixedUpdate);
        Get<Contacts>().Detect();
        scheduler.ResumeAt(Wait::Kind::FixedStep);
    }
    world.StartNewComponents();
    world.Run(Phase::Update);
    scheduler.ResumeDue();
    Get<Tweens>().Advance(clock.deltaTime, clock.realDeltaTime);
    world.Run(Phase::Animate);
    scheduler.ResumeAt(Wait::Kind::EndOfFrame);
    // Comes after the last routines of the frame, which may still doom objects, and before
    // Arrange, so that the layout leaves the destroyed ones out.
    world.DestroyDoomed();
    world.Run(Phase::Arrange);
    Get<Preferences>().Save();
}

void Application::SetPaused(bool paused) {
    // Setting the same state twice announces it only once.
    if (std::exchange(isPaused, paused) == paused) return;
    Get<Mixer>().SetPaused(paused);
    if (paused) Get<Input>().CancelPress();
    Get<World>().AnnouncePause(paused);
    Get<Preferences>().Save();
}

void Application::Shutdown() {
    // Can be called early and again by the destructor; only the first call acts. Saving comes
    // last, so settings changed while the world quits are still written.
    if (std::exchange(hasShutDown, true)) return;
    Get<World>().Quit();
    Get<Scheduler>().Clear();
    Get<Preferences>().Save();
}

void Application::Store(size_t slot, std::shared_ptr<void> part) {
    // Slots skipped by the resize hold null: storing slot 5 first makes six slots, five of them
    // empty.
    if (slots.size() <= slot) slots.resize(slot + 1);
    slots[slot] = part.get();
    parts.emplace_back(slot, std::move(part));
}

void Application::ReleaseParts() {
    while (!parts.empty()) {
        // Takes the newest part first, so a part can still use those made before it while it is
        // destroyed. Its own slot is already null when `last` lets go of it at the end of the
        // round.
        const auto last = std::move(parts.back());
        parts.pop_back();
        slots[last.first] = nullptr;
    }
    current = nullptr;
}

void Application::ThrowMissing(const std::type_info& type) {
    throw std::logic_error(fmt::format("this run has no {}", NameOfType(type)));
}

std::string NameOfType(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence std::free. It returns null on failure,
    // and the raw name is then used.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Searching back from the first '<' ignores scopes inside template arguments:
    // "lumen::Ref<lumen::Text>" becomes "Ref<lumen::Text>". Without a '<' the whole name is
    // searched.
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == name.npos ? name : name.substr(scope + 2);
}

void ReportEscape(std::string_view where, const std::exception_ptr& error) {
    if (Application::current) ++Application::current->escapes;
    try {
        // Rethrowing is the way to learn the type of a stored exception. The pointer must not be
        // null, and nothing derived from std::exception or otherwise thrown here leaves the two
        // handlers.
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        Log::Error("Exception in {}: {}", where, exception.what());
    } catch (...) {
        Log::Error("Unknown exception in {}", where);
    }
}

}  // namespace lumen
