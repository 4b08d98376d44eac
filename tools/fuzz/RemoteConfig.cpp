// The remote configuration's reply, fetched, made active and read.

#include "platform/remote/RemoteConfig.h"

#include "Game.h"

using namespace lumen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Game& game = fuzz::Game::Get();
    RemoteConfig& config = Use<RemoteConfig>();
    // Set before Fetch, so that the request finds these bytes waiting.
    game.Answer({Use<Settings>().Address("remoteConfig")}, fuzz::Bytes(data, size));
    const std::string error = game.Await(config.Fetch());
    // Game::Reply has already written the seed while Fetch was awaited.
    if (fuzz::RecordFolder()) return 0;
    config.Activate();
    // Reads each name both ways, whatever the reply held; an exception here is not caught.
    for (const char* name : {"test_ids", "ads_interval", "shop_enabled"}) {
        config.GetString(name);
        config.GetBool(name);
    }
    return error.empty() ? 0 : 0;
}
