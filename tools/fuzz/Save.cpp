// The save file: descrambled, read into the record, merged with the tables, looked into as a load does, and
// written back. What is written must read back as the same text.

#include "Game.h"
#include "platform/Settings.h"

using namespace lumen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Game::Get();
    static const std::string key = Use<Settings>().Get("keys.save");
    if (fuzz::RecordFolder()) {
        fuzz::WriteSeed(Utils::XOROperator(fuzz::SmallRecord().ToJson(), key));
        GameData moved = fuzz::SmallRecord();
        moved.DecoCurrentRoom = 1;
        moved.StoryShowed = "Story_1";
        moved.FurnitureUnlockByAds = {"CH1_ROOM0_2"};
        moved.userID = "fuzz";
        fuzz::WriteSeed(Utils::XOROperator(moved.ToJson(), key));
        return 0;
    }
    GameData record;
    try {
        record = GameData::FromJson(Utils::XOROperator(fuzz::Bytes(data, size), key));
    } catch (const std::exception&) {
        return 0;
    }
    record.UpdateGamedata(HotelDataController::Instance().hotelsData,
                          LevelDataController::Instance().levelsData,
                          BoostDataController::Instance().Boosts());
    record.GetTotalLevel();
    record.GetInGameDecoHouse(record.DecoCurrentHouse).GetInGameDecoRoom(record.DecoCurrentRoom).IsFinish();
    const std::string written = record.ToJson();
    if (GameData::FromJson(written).ToJson() != written) fuzz::Fail("the save does not read back as written");
    if (Utils::XOROperator(Utils::XOROperator(written, key), key) != written)
        fuzz::Fail("the scrambling does not undo itself");
    return 0;
}
