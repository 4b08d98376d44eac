// The log server's reply to a gift code: a pack, or the reason that it was refused.

#include "Game.h"
#include "engine/system/DataFolder.h"
#include "engine/system/Files.h"
#include "foundation/data/Tables.h"
#include "services/logserver/APIController.h"

using namespace lumen;

namespace {

/// Redeems a code and waits for the verdict.
void Redeem(fuzz::Game& game, const std::string& code) {
    int verdicts = 0;
    APIController::Instance().RedeemGiftCode(
        code, [&](const Pack& pack) { verdicts += pack.items.size() == pack.amounts.size() ? 1 : 100; },
        [&](const std::string&) { ++verdicts; });
    if (!game.WaitUntil([&] { return verdicts > 0; })) fuzz::Fail("no verdict came");
    game.driver.Frame();
    if (verdicts != 1) fuzz::Fail("the verdict was not one, or its pack was not whole");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Game& game = fuzz::Game::Get();
    game.Answer({APIController::GIFT_CODE_URL}, fuzz::Bytes(data, size));
    if (fuzz::RecordFolder()) {
        ReplaceFile(DataPath("services/gift_codes.json"),
                    R"({"WELCOME": {"id": "gift_welcome", "items": [1, 2], "amounts": [500, 3]}})");
        for (const char* code : {"welcome", "WELCOME", "nothing"}) Redeem(game, code);
        return 0;
    }
    Redeem(game, "WELCOME");
    return 0;
}
