#pragma once

#include "backend/analytics/ZenqAnalytics.h"
#include "backend/core/ZenqCore.h"
#include "backend/events/EventQueue.h"
#include "backend/models/MessagePackSerializer.h"
#include "engine/content/Resources.h"
#include "engine/system/Files.h"
#include "support/GameTest.h"

namespace lumen::Zenq {

/// The game with its Zenq client, and a say in what the servers answer.
class ZenqTest : public GameTest {
protected:
    static constexpr const char* configPath = "/api/config";
    static constexpr const char* loginPath = "/api/auth/sdk/login";
    static constexpr const char* eventPath = "/api/analytic/log/event/batch";
    static constexpr const char* sessionPath = "/api/analytic/log/sessiontime";

    ZenqTest() {
        server = [this](const HttpRequest& request) -> std::optional<HttpResponse> {
            for (const auto& [part, answer] : answers) {
                if (request.url.find(part) != std::string::npos) return answer;
            }
            return {};
        };
    }
    // The quit still asks `answers`.
    void TearDown() override {
        if (driver) driver->Quit();
    }

    /// Replaces the resource "ZenqSettings" from the next start on.
    void UseSettings(const std::string& json) {
        beforeBoot = [json] { Use<Resources>().Overlay("data/ZenqSettings.json", json); };
    }
    /// Starts the game, runs until it has logged in and sent all it had, and forgets those requests.
    void Settle(std::vector<std::string> options = {}) {
        Launch(std::move(options));
        Play("wait 11");
        requests.clear();
    }

    static ZenqClient& Client() { return ZenqCore::Instance(); }
    static std::deque<EventItem>& Queue() { return Use<EventQueue>().requestQueue; }
    /// Events named "e", numbered by their parameter "n".
    static void QueueEvents(int count, int first = 0) {
        for (int number = first; number < first + count; ++number)
            ZenqAnalytics::LogEvent("e", {{"n", number}});
    }

    std::vector<size_t> PostedPageSizes() const {
        std::vector<size_t> sizes;
        for (const HttpRequest& post : RequestsTo(eventPath))
            sizes.push_back(MessagePackSerializer::Deserialize<EventPage>(post.body).value().size());
        return sizes;
    }
    std::vector<std::string> FilesIn(const std::string& name) const { return ListFiles(PathOf(name)); }

    /// By a part of the address. An empty response is a server that stays silent.
    std::map<std::string, HttpResponse> answers;
};

}  // namespace lumen::Zenq
