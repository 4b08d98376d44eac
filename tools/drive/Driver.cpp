/*
 * Runs the game from a script: each line names a command, and commands act through Frame, Wait,
 * Tap and Drag. Time passes for the game only in Frame, on which the others are built. The
 * application lives from Start to Quit, while the options, the data folder and the count of
 * escapes belong to the driver and outlast it, which is what lets Restart carry on. Finding what
 * can be tapped relies on the stage being collected first.
 */
#include "drive/Driver.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <fmt/core.h>

#include "app/Game.h"
#include "engine/content/Description.h"
#include "engine/core/Strings.h"
#include "engine/draw/Screen.h"
#include "engine/draw/Stage.h"
#include "engine/scene/World.h"
#include "engine/ui/Input.h"
#include "platform/http/HttpClient.h"
#include "samples/Samples.h"

namespace lumen {
namespace {

constexpr const char* defaultNow = "2026-03-14T09:00:00";
constexpr int defaultSeed = 1;

Platform PlatformNamed(const std::string& name) {
    const std::map<std::string, Platform> platforms = {{"Linux", Platform::Linux},
                                                       {"Android", Platform::Android},
                                                       {"IOS", Platform::IOS},
                                                       {"Browser", Platform::Browser}};
    Require(platforms.contains(name), "unknown platform " + name);
    return platforms.at(name);
}

const Commands& AllCommands() {
    // Built on first use and then shared by all drivers.
    static const Commands all = [] {
        Commands commands;
        AddScreenCommands(commands);
        AddGameCommands(commands);
        return commands;
    }();
    return all;
}

Vec2 OnWindow(Vec2 world) {
    return Use<Screen>().FromWorld() * world;
}

}  // namespace

void Require(bool holds, const std::string& problem) {
    if (!holds) throw std::runtime_error(problem);
}

Driver::Driver(const std::vector<std::string>& options, Callback beforeBoot)
    : Driver(Arguments(options, usage), std::move(beforeBoot)) {}

// The driver's random numbers start from the game's seed plus a million, 1000001 by default, so
// the two do not run alike. The options take the path of `temporary`, which must therefore stay
// declared before them.
Driver::Driver(const Arguments& arguments, Callback hook)
    : chance(arguments.Number("--seed").value_or(defaultSeed) + 1'000'000ULL),
      options{.dataFolder = arguments.Text("--data").value_or(temporary.Path()),
              .screenSize = arguments.Size("--size").value_or(AppOptions().screenSize),
              .seed = arguments.Number("--seed").value_or(defaultSeed),
              .now = DateTime::Parse(arguments.Text("--now").value_or(defaultNow)),
              .timeZone = arguments.Text("--zone").value_or("UTC"),
              .language = arguments.Text("--language").value_or(""),
              .platform = PlatformNamed(arguments.Text("--platform").value_or("Linux"))},
      servicesUrl(arguments.Text("--services").value_or("")),
      firstScene(arguments.Text("--scene").value_or("Boot")),
      beforeBoot(std::move(hook)) {
    Require(options.now.has_value(), fmt::format("--now takes a time like {}", defaultNow));
    Start();
    // Progress is written by a running game, which is then started again so that it loads the
    // save.
    if (const auto level = arguments.Text("--progress")) {
        PrepareProgress(*this, *level);
        Restart();
    }
}

Driver::~Driver() = default;

// The application comes first, since the steps after it use its services. The hook runs before
// either kind of scene starts.
void Driver::Start() {
    application = std::make_unique<Application>(options);
    SetUpGame(servicesUrl);
    RegisterSampleComponents(Use<Registry>());
    if (beforeBoot) beforeBoot();
    if (IsSampleScene(firstScene)) return StartSamples(firstScene);
    StartGame(firstScene);
}

void Driver::Quit() {
    if (!application) return;
    // Read while the application still exists. The next Start takes it as its time, so the clock
    // goes on from there.
    options.now = LocalNow();
    application->Shutdown();
    // Counted after the shutdown, so that it is included, and before the application is gone.
    earlierEscapes += application->Escapes();
    application.reset();
}

void Driver::Restart() {
    Quit();
    Start();
}

int Driver::Escapes() const {
    return earlierEscapes + (application ? application->Escapes() : 0);
}

std::string Driver::Run(const std::string& script) {
    for (const std::string& written : Split(script, '\n')) {
        const std::string line(Trim(written));
        if (line.empty() || line.starts_with('#')) continue;
        // A line without a space has no end to find, and substr then takes all of it. "wait 11"
        // gives "wait", and "11" is passed on.
        const std::string name = line.substr(0, line.find(' '));
        try {
            Require(AllCommands().contains(name), "unknown command");
            // Once the game has quit, only restart has something to work on.
            Require(application || name == "restart", "the game has quit");
            AllCommands().at(name)(*this, std::string(Trim(line.substr(name.size()))));
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", line, error.what()));
        }
        if (application && application->WantsToQuit()) Quit();
    }
    // Empties the buffer too, so the next script returns only its own output.
    return std::exchange(out, {}).str();
}

void Driver::Frame() {
    // Requests are answered in real time. Sleeping for a frame's length keeps the virtual clock
    // from racing ahead of them.
    if (Use<HttpClient>().IsBusy() && !App().IsPaused())
        std::this_thread::sleep_for(std::chrono::duration<double>(Clock::frameLength));
    application->Frame();
    if (afterFrame) afterFrame();
}

void Driver::Wait(double seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before each frame and once after the last: a limit of 60 frames
    // gives 61 tests. With zero seconds it is tested once and no frame runs.
    for (long frames = std::lround(seconds / Clock::frameLength); !condition(); --frames) {
        if (frames <= 0) return false;
        Frame();
    }
    return true;
}

void Driver::Tap(Vec2 point) {
    // Press and release fall in separate frames, so the game sees the finger down for one.
    Use<Input>().Press(OnWindow(point));
    Frame();
    Use<Input>().Release(OnWindow(point));
    Frame();
}

void Driver::Drag(Vec2 from, Vec2 to) {
    constexpr int movingFrames = 18;
    // The finger rests before it lifts, so that the distance is exact and nothing glides on.
    constexpr int restingFrames = 18;
    Use<Input>().Press(OnWindow(from));
    for (int frame = 0; frame <= movingFrames + restingFrames; ++frame) {
        // Frame 9 is halfway. From frame 18 to 36 the fraction is held at 1, so the finger stays
        // at the end.
        Use<Input>().Move(OnWindow(Lerp(from, to, Clamp01(static_cast<float>(frame) / movingFrames))));
        Frame();
    }
    Use<Input>().Release(OnWindow(to));
    Frame();
}

std::optional<Vec2> Driver::ReachablePoint(const Object& object) {
    // Tries the middle first and then points nearer the edges, 25 in all, so a control that is
    // partly covered can still be reached.
    constexpr float fractions[] = {0.5f, 0.3f, 0.7f, 0.12f, 0.88f};
    const Control* control = object.FindAbove<Control>();
    // Cut to the view, so that no point off the screen is offered.
    const Rect area = WorldBoundsOf(object).Intersection(Use<Screen>().View());
    if (!control) return {};
    for (const float y : fractions) {
        for (const float x : fractions) {
            if (!area.IsEmpty() && Input::TargetAt(area.At({x, y})) == &control->Owner())
                return area.At({x, y});
        }
    }
    // A control with no rectangle of its own is reached through the pictures below it.
    for (const Object* child : object.Children()) {
        // A child with a control of its own is a target in itself, and a tap on it would not count
        // for this one.
        const bool isPart = child->IsActive() && !child->TryGet<Control>();
        if (const auto point = isPart ? ReachablePoint(*child) : std::nullopt) return point;
    }
    return {};
}

std::vector<Driver::Tappable> Driver::Tappables() {
    // The search for points goes by the collected stage, so it has to be brought up to date first.
    Use<Stage>().Collect();
    std::vector<Tappable> tappables;
    for (const Control* control : FindAll<Control>()) {
        const auto point =
            control->IsRunning() && control->IsTappable() ? ReachablePoint(control->Owner()) : std::nullopt;
        if (point) tappables.push_back({&control->Owner(), *point, control->HandlerLabels()});
    }
    return tappables;
}

}  // namespace lumen
