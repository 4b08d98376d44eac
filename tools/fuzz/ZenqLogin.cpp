// The Zenq login reply, in MessagePack, taken as the client's new identity and tunables.

#include "Game.h"
#include "backend/core/ZenqCore.h"

using namespace lumen;
using namespace lumen::Zenq;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Game& game = fuzz::Game::Get();
    ZenqClient& client = ZenqCore::Instance();
    int asked = 0;
    game.Answer({"/api/auth/sdk/login"}, fuzz::Bytes(data, size), 200, "application/x-msgpack");
    const auto before = Use<HttpClient>().intercept;
    Use<HttpClient>().intercept = [&](const HttpRequest& request) {
        asked += request.url.find("/api/auth/sdk/login") != std::string::npos;
        return before(request);
    };
    // Each start of the client begins a watch for a lost login: only the latest is kept.
    client.StopAllRoutines();
    client.Init();
    const bool isAnswered = game.WaitUntil([&] { return asked > 0; });
    game.driver.Frame();
    game.driver.Frame();
    Use<HttpClient>().intercept = before;
    if (!isAnswered) fuzz::Fail("the client did not log in");
    client.GetServerUtcTime();
    client.GetInstallDate();
    return 0;
}
