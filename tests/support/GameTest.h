#pragma once

#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "engine/Engine.h"
#include "platform/http/Http.h"

namespace lumen {

/// Runs the real game through the driver, and notes what it says to the outside.
/// An exception that leaves a hook, routine or task fails the test.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    /// Starts the game with the driver's options, on this test's data folder.
    void Launch(std::vector<std::string> options = {});
    /// The same, and runs until the save has loaded.
    void Start(std::vector<std::string> options = {});
    /// Runs driver commands, one a line; one that fails throws.
    std::string Play(const std::string& script) { return driver->Run(script); }

    std::string PathOf(const std::string& name) const { return folder.Path() + "/" + name; }
    /// Sets the remote parameters, as a JSON object, for the next start.
    void SetRemoteConfig(const std::string& json) const;

    /// The requests whose address holds `part`.
    std::vector<HttpRequest> RequestsTo(const std::string& part) const;
    /// How many log lines hold `part`.
    int Logged(const std::string& part) const;
    /// The first label, a handler or an object's name, of a control that a finger could reach and is wanted.
    static std::optional<std::string> Reach(const std::function<bool(const std::string&)>& wanted);

    /// Answers in the servers' place, when it returns something.
    std::function<std::optional<HttpResponse>(const HttpRequest&)> server;
    /// Runs at every start, before the first scene.
    Callback beforeBoot;

    std::vector<HttpRequest> requests;
    /// As "name key=value key=value".
    std::vector<std::string> analytics;
    std::vector<std::string> sounds;
    std::vector<std::string> log;

    TemporaryFolder folder;
    std::unique_ptr<Driver> driver;

private:
    struct Listener : Referent {};
    Listener listener;
};

}  // namespace lumen
