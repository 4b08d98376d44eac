#pragma once

// The whole game, started once in a fuzzing process, headless on its virtual clock. The requests whose
// address holds a target's part are answered with the fuzzer's bytes. An exception that escapes a task, hook
// or routine is a fault, as it is in the tests. Nothing leaves the machine: a request for a server that is
// not the local services fails. While seeds are recorded, the requests of the target go to the local
// services, and their answers are the seeds.

#include <functional>

#include "Fuzz.h"
#include "drive/Driver.h"
#include "engine/Engine.h"
#include "engine/core/Strings.h"
#include "foundation/Foundation.h"
#include "platform/Json.h"
#include "platform/Settings.h"
#include "platform/http/HttpClient.h"
#include "platform/http/Url.h"
#include "platform/local/LocalServices.h"

namespace lumen::fuzz {

/// A record made as a first run makes one, from the first rows of each table only, so that it is small enough
/// for a seed, with a little progress.
inline GameData SmallRecord() {
    HotelData hotel = HotelDataController::Instance().hotelsData.at(0);
    hotel.rooms.resize(std::min<size_t>(hotel.rooms.size(), 2));
    hotel.ingredients.resize(std::min<size_t>(hotel.ingredients.size(), 2));
    hotel.machines.resize(std::min<size_t>(hotel.machines.size(), 2));
    const auto& levels = LevelDataController::Instance().levelsData;
    GameData record({hotel}, {levels.begin(), levels.begin() + std::min<size_t>(levels.size(), 4)},
                    BoostDataController::Instance().Boosts());
    record.levels.at(0).level = 3;
    record.levels.at(1).level = 1;
    record.machines.at(0).level = 2;
    record.GetCollectible(BoostType::Coin).quantity = 250;
    record.AddMarker(1);
    record.GetInGameDecoHouse(1).GetInGameDecoRoom(0).SetFurnitureStatus("CH1_ROOM0_1", "0");
    return record;
}

class Game {
public:
    /// Started and settled in the lobby at the first call.
    static Game& Get() {
        static Game game;
        return game;
    }

    /// Answers the next requests whose address holds one of the parts with these bytes and that status.
    void Answer(std::vector<std::string> parts, std::string body, int status = 200,
                std::string type = "application/json") {
        answered = std::move(parts);
        answer = {.status = status, .body = std::move(body), .contentType = std::move(type)};
    }
    /// The seed that a recorded answer gives.
    std::function<std::string(const HttpResponse&)> seedOf = [](const HttpResponse& response) {
        return response.body;
    };
    /// Fixed answers for other addresses, by a part of each.
    std::map<std::string, HttpResponse> fixed;

    bool WaitUntil(const std::function<bool()>& condition, double seconds = 60) {
        const bool held = driver.WaitUntil(condition, seconds);
        CheckEscapes();
        return held;
    }

    template <class T>
    T Await(const Task<T>& task) {
        if (!WaitUntil([&] { return task.IsDone(); })) Fail("a task never ended");
        return task.Result();
    }

    /// Signs in through the local services, as a player with an account does.
    void SignIn() {
        Await(FirebaseServiceController::Instance().SignInWithFBToken(ProviderToken(), {}, {}));
        if (!FirebaseServiceController::Instance().firebaseUser) Fail("the sign-in failed");
    }

    /// A token of the login provider, as the local services issue it.
    std::string ProviderToken() {
        const HttpResponse issued = Await(Use<HttpClient>().Send(
            HttpRequest::PostJson(ReplaceAll(Use<Settings>().Address("auth"), "/auth", "/login/token"),
                                  R"({"provider": "facebook.com", "account": "fuzz"})")));
        return ParseJson(issued.body).at("token");
    }

    void CheckEscapes() const {
        if (driver.Escapes() != 0) Fail("an exception escaped");
    }

private:
    std::vector<std::string> answered;
    HttpResponse answer;

public:
    Driver driver;

private:
    Game()
        : driver({}, [this] {
              Use<HttpClient>().intercept = [this](const HttpRequest& request) { return Reply(request); };
          }) {
        driver.Run("ready");
        CheckEscapes();
    }

    std::optional<HttpResponse> Reply(const HttpRequest& request) const {
        const auto holds = [&](const std::string& part) {
            return request.url.find(part) != std::string::npos;
        };
        for (const auto& [part, response] : fixed) {
            if (holds(part)) return response;
        }
        if (!std::ranges::any_of(answered, holds)) {
            // An answer may name other servers: nothing goes further than the local services.
            const auto url = Url::Parse(request.url);
            if (url && url->IsLocalServices()) return {};
            return HttpResponse{.failure = "there is no network while fuzzing"};
        }
        if (!RecordFolder()) return answer;
        HttpResponse recorded = Use<LocalServices>().Handle(request);
        WriteSeed(seedOf(recorded));
        return recorded;
    }
};

}  // namespace lumen::fuzz
