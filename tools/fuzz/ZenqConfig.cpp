// The Zenq configuration reply, which always ends in a configuration for the host.

#include "Game.h"
#include "backend/core/ZenqCore.h"

using namespace lumen;
using namespace lumen::Zenq;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Game& game = fuzz::Game::Get();
    game.Answer({"/api/config"}, fuzz::Bytes(data, size));
    int delivered = 0;
    ZenqCore::Instance().GetConfig([&](const ConfigResponse&) { ++delivered; });
    if (!game.WaitUntil([&] { return delivered > 0; })) fuzz::Fail("no configuration came");
    game.driver.Frame();
    if (delivered != 1) fuzz::Fail("more than one configuration came");
    return 0;
}
