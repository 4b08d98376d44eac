#pragma once

#include <map>
#include <sstream>

#include "engine/Application.h"
#include "engine/core/Random.h"
#include "engine/system/Arguments.h"
#include "engine/system/DataFolder.h"

namespace lumen {

class Object;

/// Plays the real game with no window, on a virtual clock, by commands. docs/driver.md lists them.
class Driver {
public:
    static constexpr const char* usage =
        "[--data DIR] [--services URL] [--seed N] [--now 2026-03-14T09:00:00] [--zone Asia/Tokyo] [--size "
        "1600x900] "
        "[--language NAME] [--platform Android|IOS|Browser] [--scene NAME] [--progress H_L]";

    /// Starts the game. `beforeBoot` runs at every start, when all is set up but no scene is loaded.
    explicit Driver(const std::vector<std::string>& options = {}, Callback beforeBoot = {});
    ~Driver();

    /// Runs commands, one a line, and returns what they printed. Throws, naming the command, when one fails.
    std::string Run(const std::string& script);

    /// Quits the game, and starts it again on the same data folder with the wall clock where it was.
    void Restart();
    void Quit();
    /// Of every start so far.
    int Escapes() const;

    // What commands are made of. Points are in the world.

    void Frame();
    /// Runs after every frame, for a test that watches the screen as it changes.
    Callback afterFrame;
    void Wait(double seconds);
    /// Runs frames until the condition holds; false when it has not after that long.
    bool WaitUntil(const std::function<bool()>& condition, double seconds = 30);
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to);

    /// A point at which a finger would reach the object's controls, by the stage as last collected.
    static std::optional<Vec2> ReachablePoint(const Object& object);

    struct Tappable {
        Object* object;
        Vec2 point;
        std::vector<std::string> handlers;
    };
    /// Every control that a finger could reach and that would respond.
    static std::vector<Tappable> Tappables();

    const std::string& DataFolderPath() const { return options.dataFolder; }

    /// The driver's own chance, apart from the game's.
    Random chance;
    std::ostringstream out;

private:
    Driver(const Arguments& arguments, Callback beforeBoot);
    void Start();

    TemporaryFolder temporary;
    AppOptions options;
    std::string servicesUrl;
    std::string firstScene;
    Callback beforeBoot;
    std::unique_ptr<Application> application;
    int earlierEscapes = 0;
};

/// A command takes the rest of its line.
using Commands = std::map<std::string, void (*)(Driver&, const std::string&)>;

void AddScreenCommands(Commands& commands);
void AddGameCommands(Commands& commands);

/// Writes a save whose next level is that one ("2_15"), with the recommended upgrades made.
void PrepareProgress(Driver& driver, const std::string& levelKey);

/// Fails the running command.
void Require(bool holds, const std::string& problem);

/// Where the player is stuck though there is something to tap, or empty: the lobby with no panel over it
/// that hides its menus, holds time still or keeps its play button out of reach.
std::string DeadEnd();

}  // namespace lumen
