/*
 * Starts and stops the real game for a test and records what it sends out. Launch installs hooks
 * that copy requests, analytics events and sounds into the fixture's lists, while log lines are
 * collected from construction on. The lists are not cleared between launches, so a test that
 * restarts the game clears them itself when it needs to.
 */
#include "support/GameTest.h"

#include "engine/media/Mixer.h"
#include "engine/system/Files.h"
#include "platform/http/HttpClient.h"
#include "platform/remote/Analytics.h"

namespace lumen {
namespace {

std::string Describe(const Analytics::Entry& entry) {
    std::string line = entry.name;
    for (const auto& parameter : entry.parameters) {
        std::visit([&](const auto& value) { line += fmt::format(" {}={}", parameter.first, value); },
                   parameter.second);
    }
    return line;
}

}  // namespace

GameTest::GameTest() {
    Log::Listen([this](Log::Level, std::string_view line) { log.emplace_back(line); });
}

GameTest::~GameTest() {
    // Quits while the lists and `server` still exist, since the hooks use them. The log listener
    // goes last, so lines written while quitting are still recorded.
    if (driver) {
        driver->Quit();
        EXPECT_EQ(driver->Escapes(), 0);
    }
    Log::Listen({});
}

void GameTest::Launch(std::vector<std::string> options) {
    // The assignment below destroys the old driver only after the new one is built, so the old
    // game has to be quit first.
    if (driver) {
        driver->Quit();
        EXPECT_EQ(driver->Escapes(), 0);
    }
    options.insert(options.begin(), {"--data", folder.Path()});
    driver = std::make_unique<Driver>(options, [this] {
        Use<HttpClient>().intercept = [this](const HttpRequest& request) {
            // Recorded before `server` is asked, so unanswered requests are listed too.
            requests.push_back(request);
            return server ? server(request) : std::nullopt;
        };
        Use<Analytics>().onEvent.Add(
            listener, [this](const Analytics::Entry& entry) { analytics.push_back(Describe(entry)); });
        Use<Mixer>().onPlay.Add(listener, [this](const Sound& sound) { sounds.push_back(sound.Name()); });
        if (beforeBoot) beforeBoot();
    });
}

void GameTest::Start(std::vector<std::string> options) {
    Launch(std::move(options));
    Play("ready");
}

void GameTest::SetRemoteConfig(const std::string& json) const {
    ReplaceFile(PathOf("services/remote_config.json"), json);
}

std::vector<HttpRequest> GameTest::RequestsTo(const std::string& part) const {
    std::vector<HttpRequest> found = requests;
    std::erase_if(found,
                  [&](const HttpRequest& request) { return request.url.find(part) == std::string::npos; });
    return found;
}

int GameTest::Logged(const std::string& part) const {
    // Counts lines, so a line that holds the part twice counts once.
    return static_cast<int>(
        std::ranges::count_if(log, [&](const std::string& line) { return line.find(part) != line.npos; }));
}

std::optional<std::string> GameTest::Reach(const std::function<bool(const std::string&)>& wanted) {
    for (const Driver::Tappable& control : Driver::Tappables()) {
        // For each control its handlers are tried before its object's name.
        for (const std::string& label : control.handlers) {
            if (wanted(label)) return label;
        }
        if (wanted(control.object->name)) return control.object->name;
    }
    return {};
}

}  // namespace lumen
