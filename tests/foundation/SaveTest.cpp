/*
 * Tests the player's save and the tables that the game reads beside it. The first part covers the
 * file: its defaults, its scrambling, and what happens when it cannot be read or written. Next
 * come the rules applied to the data in memory, such as merging with the tables, spending, hearts,
 * stars and rooms. The last part feeds in remote tables and checks when they replace the built-in
 * ones. Many tests change something and call Start again, because a fresh start reads the file and
 * so proves what was really stored.
 */
#include <filesystem>

#include <utf8.h>

#include "engine/content/Resources.h"
#include "engine/system/Files.h"
#include "foundation/Foundation.h"
#include "foundation/data/DecorateConfig.h"
#include "platform/Json.h"
#include "support/GameTest.h"

namespace lumen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Save : public GameTest {
protected:
    static DataController& Data() { return DataController::Instance(); }

    /// Notes the messages about the save, as "id amount" or "changed".
    struct Ear : Referent, IMessageHandle {
        // One handler hears both messages. Handle tells them apart by their data: a spending
        // message carries an id and an amount, a message without data is noted as "changed".
        Ear() { Subscribe(this, KyxMessageType::OnCollectibleSpend, KyxMessageType::OnDataChange); }
        void Handle(const Message& m) override {
            heard.push_back(m.data.empty() ? "changed" : fmt::format("{} {}", m.Get<int>(0), m.Get<int>(1)));
        }
        std::vector<std::string> heard;
    };
};

TEST_F(Save, AFirstRunHasItsDefaultsAndNoFileUntilItSaves) {
    Start();
    EXPECT_THAT(
        (std::array{Data().Coin(), Data().Gem(), Data().Heart(),
                    Data().GetCollectibleQuantity(BoostType::Magic), Data().UnlimitedHeartDuration()}),
        ElementsAre(0, 0, 5, 3, 0));
    // Starting alone writes no save; the setter below does, as the gems are still there after a
    // restart without a call to SaveData.
    EXPECT_FALSE(FileExists(PathOf("data.dat")));
    Data().SetGem(12);
    Start();
    EXPECT_EQ(Data().Gem(), 12);
}

TEST_F(Save, TheFileIsJsonScrambledByUtf16Unit) {
    Start();
    // The text mixes units of different sizes in UTF-8 and a character outside the basic plane,
    // which takes two UTF-16 units and so uses up two positions of the key.
    Data().StoryShowed() = "é日本😀 lumenstay";
    Data().SaveData();

    std::u16string units = utf8::utf8to16(ReadFile(PathOf("data.dat")).value());
    // The key has nine letters, hence the remainder. Plain letters change only the low seven bits
    // of a unit, so both halves of a surrogate pair stay valid halves and the text can still be
    // stored as UTF-8.
    for (size_t index = 0; index < units.size(); ++index) units[index] ^= u"lumenstay"[index % 9];
    const std::string json = utf8::utf16to8(units);
    EXPECT_THAT(json, testing::StartsWith(R"({"lostCount":0,"heartTimeStamp":)"));
    // The order of the fields is part of the format checked here, not just their values.
    EXPECT_THAT(
        json,
        HasSubstr(
            R"("StoryShowed":"é日本😀 lumenstay","FurnitureUnlockByAds":[],"SpendStar":0,"SaveTime":0,"userID":"","DecoCurrentHouse":1,"DecoCurrentRoom":0,"PreRegister":0})"));
    Start();
    EXPECT_EQ(Data().StoryShowed(), "é日本😀 lumenstay");
}

TEST_F(Save, AnUnreadableFileIsSetAsideAndTheGameStartsAfresh) {
    const auto scrambled = [](const std::string& json) { return Utils::XOROperator(json, "lumenstay"); };
    int number = 0;
    // In turn: an empty file, bytes that are not UTF-8, JSON cut short, JSON that is no object,
    // and a number far beyond the range of an int.
    for (const std::string& bytes :
         {std::string(), std::string("\xff\xfe noise"), scrambled("{\"lostCount\":"), scrambled("[]"),
          scrambled("{\"SpendStar\":1e40}")}) {
        ReplaceFile(PathOf("data.dat"), bytes);
        // Removed so that finding it again proves that this start wrote it anew.
        RemoveFile(PathOf("ads_data.dat"));
        Start();
        EXPECT_EQ(Data().Heart(), 5);
        EXPECT_TRUE(FileExists(PathOf("ads_data.dat")));
        Data().SaveData();
        // Saving has replaced data.dat by now, so the old bytes must survive under another name.
        // The first gets the plain suffix and later ones a number from 2, so earlier copies are
        // not overwritten.
        EXPECT_EQ(ReadFile(PathOf("data.dat.unreadable" + (++number == 1 ? "" : std::to_string(number)))),
                  bytes);
    }
}

TEST_F(Save, AUsableKeySettingScramblesTheSaveAndASaveUnderTheBuiltInKeyIsStillRead) {
    constexpr const char* builtIn = "lumenstay";
    // Unscrambling with the wrong key does not give a JSON object, so this tells which key the
    // file was written under.
    const auto readsUnder = [&](const std::string& key) {
        return ParseJsonOrNull(Utils::XOROperator(ReadFile(PathOf("data.dat")).value(), key)).is_object();
    };
    Start();
    Data().SetGem(10);
    int gems = 10;
    std::string under = builtIn;
    // The key that the save is made under before the game starts; it is written again under the same.
    for (const auto& [setting, madeUnder] : {std::pair{R"("abcde")", "abcde"},
                                             {R"("")", builtIn},
                                             {R"("short")", builtIn},
                                             {R"("lumenstäy")", builtIn},
                                             {R"("lumenstays")", builtIn},
                                             {"12", builtIn},
                                             {"null", builtIn}}) {
        // The file is unscrambled with the key of the previous round and scrambled with the one
        // this round starts from. That is why under has to be updated at the end of each round.
        const std::string text = Utils::XOROperator(ReadFile(PathOf("data.dat")).value(), under);
        ReplaceFile(PathOf("data.dat"), Utils::XOROperator(text, madeUnder));
        ReplaceFile(PathOf("settings.json"), R"({"keys": {"save": )" + std::string(setting) + "}}");
        Start();
        EXPECT_EQ(Data().Gem(), gems) << setting;
        // The write shows which key the game really uses, and the new amount proves in the next
        // round that the file was read and not replaced by a fresh save.
        Data().SetGem(++gems);
        EXPECT_TRUE(readsUnder(madeUnder)) << setting;
        under = madeUnder;
    }
    EXPECT_EQ(Logged("The setting keys.save cannot scramble the save"), 4);
    EXPECT_FALSE(FileExists(PathOf("data.dat.unreadable")));
    RemoveFile(PathOf("settings.json"));
    Start();
    // Ten gems and one more in each of the seven rounds. The last round left the save under the
    // built-in key, so it can be read without the settings file.
    EXPECT_EQ(Data().Gem(), 17);
}

TEST_F(Save, AFailedWriteKeepsTheOldFileAndTheCallerGoesOn) {
    Start();
    Data().SetCoin(10);
    // New contents are first written under this name, so a folder that occupies it makes the next
    // write fail.
    std::filesystem::create_directory(PathOf("data.dat.writing"));
    Data().SetCoin(20);
    // The failure is logged and does not throw, so the setter returns normally; the restart then
    // finds the 10 coins of the earlier write.
    EXPECT_EQ(Logged("Could not write"), 1);
    Start();
    EXPECT_EQ(Data().Coin(), 10);
}

TEST_F(Save, TheMergeGivesEveryRowAnEntryAndKeepsWhatWasStored) {
    Start();
    const auto station = [](int id, int level) {
        MachineData row;
        row.id = id;
        row.level = level;
        return row;
    };
    // One hotel whose table gives the machines 1, 2 and 3 the levels 1, 2 and 1. These are the
    // levels a machine gets when nothing is stored for it.
    const GameData::Hotels hotels = {{.machines = {station(1, 1), station(2, 2), station(3, 1)}}};
    // Merges a stored list of machines with that table and returns the result as "id:level "
    // pairs, so both the order and the levels can be compared.
    const auto merged = [&](std::vector<ItemState> stored) {
        GameData record;
        record.machines = std::move(stored);
        record.UpdateGamedata(hotels, {}, {});
        std::string text;
        for (const ItemState& item : record.machines) text += fmt::format("{}:{} ", item.id, item.level);
        return text;
    };
    // Two rows are missing here, and the list is rebuilt in the table's order: machine 3 keeps its
    // stored level 3, and machine 9, unknown to the table, is dropped.
    EXPECT_EQ(merged({{3, 3}, {9, 2}}), "1:1 2:2 3:3 ");
    // Of two entries for one id, the later one counts.
    EXPECT_EQ(merged({{1, 2}, {1, 3}}), "1:3 2:2 3:1 ");
    // With just row 2 missing, the stored list stays as it is, including its order and the unknown
    // machine 9, and the new row goes to the end.
    EXPECT_EQ(merged({{3, 3}, {9, 2}, {1, 2}}), "3:3 9:2 1:2 2:2 ");

    GameData record;
    record.levels = {{7, 7, 1}};
    record.UpdateGamedata({}, {{.chapter = 1, .id = 1}}, {{IdOf(BoostType::Gem)}});
    // The stored level 7_7 is not in the table but stays beside the added 1_1.
    EXPECT_TRUE(record.GetLevel(1, 1) && record.GetLevel(7, 7));
    // A table row that gives no more than an id starts with a quantity of 3.
    EXPECT_EQ(record.GetCollectible(BoostType::Gem).quantity, 3);

    // A table that gains two rows rebuilds the list, and keeps the time of unlimited hearts that has none.
    record.collectibles = {{IdOf(BoostType::Gem), 40, false},
                           {IdOf(BoostType::UnlimitedHeartTime), 3600, false}};
    record.UpdateGamedata({}, {},
                          {{IdOf(BoostType::Gem)}, {IdOf(BoostType::Coin)}, {IdOf(BoostType::Heart)}});
    // Three rows from the table and the unlimited hearts, which the table does not list.
    EXPECT_EQ(record.collectibles.size(), 4u);
    EXPECT_EQ(record.GetCollectible(BoostType::Gem).quantity, 40);
    EXPECT_EQ(record.GetCollectible(BoostType::Coin).quantity, 3);
    EXPECT_EQ(record.GetCollectible(BoostType::UnlimitedHeartTime).quantity, 3600);
}

TEST_F(Save, SpendingIsAnnouncedAndAFirstUseIsFree) {
    Start();
    Ear ear;
    Data().SetCoin(40);
    // Coins stop at 0, and the fall is what gets announced: 40, not 45. The rise to 40 before it
    // is no spending and is not heard.
    Data().SetCoin(-5);
    // The three boosts of a new save: the first use is free and silent, the second leaves 2, and
    // the third asks for 5. It is announced as 5 although just 2 are left, and the quantity stops
    // at 0.
    for (const int amount : {1, 1, 5}) Data().UseCollectible(BoostType::Magic, amount);
    EXPECT_THAT(ear.heard, ElementsAre("9000000 40", "4000000 1", "4000000 5"));
    EXPECT_EQ(Data().Coin() + Data().GetCollectibleQuantity(BoostType::Magic), 0);
}

TEST_F(Save, TheHeartCountDownRestartsOnARiseAndOnLeavingTheCap) {
    Start();
    Ear ear;
    // Starting from the full five, a rise restarts the count-down and so does the step from 5 to
    // 4. Other falls do not: 4 to 3 lets it run on, and so does the drop from 5 straight to 2.
    for (const auto& [hearts, restarts] :
         {std::pair{4, true}, {3, false}, {4, true}, {7, true}, {5, false}, {2, false}}) {
        // Cleared before each change, so a time above 0 can only come from this call.
        Data().Data().heartTimeStamp = 0;
        Data().SetHeart(hearts);
        EXPECT_EQ(Data().Data().heartTimeStamp > 0, restarts) << hearts;
        // More hearts than the cap can be set, but no more than five are reported.
        EXPECT_EQ(Data().Heart(), std::min(hearts, 5));
    }
    // From 2 to 9 is a rise, which would restart the count-down through SetHeart. The quiet setter
    // leaves the time at 0 and sends nothing, so the six messages are those of the loop.
    Data().SetHeartQuietly(9);
    EXPECT_EQ(Data().Data().heartTimeStamp, 0);
    EXPECT_EQ(ear.heard.size(), 6u);
}

TEST_F(Save, StarsAreThoseOfTheLevelsBeforeTheLatest) {
    Start();
    const LevelDataController& table = LevelDataController::Instance();
    // Level 3 is left out, so it is the latest, and level 4 earns no stars although it is passed.
    for (const int id : {1, 2, 4}) Data().GetLevelById(1, id)->level = 1;
    EXPECT_EQ(table.LatestKey(), (LevelKey{1, 3}));
    // Spent stars are subtracted from the earned ones, so spending -3 adds three.
    Data().AddSpendStar(-3);
    EXPECT_EQ(Data().GetCurrentStar(), table.GetLevelData(1, 1)->star + table.GetLevelData(1, 2)->star + 3);

    for (LevelState& level : Data().Data().levels) level.level = 1;
    // With all levels passed there is none after the last, which remains the latest and is not
    // counted as passed.
    EXPECT_EQ(table.GetCurrentTotalPassedLevel(), std::ssize(table.levelsData) - 1);
}

TEST_F(Save, RoomsAndHousesOpenWhenTheOneBeforeIsFurnished) {
    Start();
    InGameDecoRoom& first = Data().GetInGameDecoRoom("CH1_ROOM0");
    EXPECT_EQ(std::ssize(first.Furniture), GetHouseDataDefault(1)->Rooms[0].TotalFurniture());
    // A number as the value marks a piece as furnished, whichever number it is; "UnLock" on a
    // single piece is enough to keep the next room closed.
    for (KeyValuePair& item : first.Furniture) item.Value = "9999";
    first.Furniture[0].Value = "UnLock";
    EXPECT_FALSE(Data().IsUnlockRoom("CH1_ROOM1"));
    // Entries named None, in either spelling, stand for no furniture, so being locked must not
    // hold the room back.
    first.Furniture.insert(first.Furniture.begin(), {{"None", "Lock"}, {"NONE", "Lock"}});
    // The two entries put in front have moved the piece that was still open to index 2.
    first.SetFurnitureStatus(std::string(first.Furniture[2].Key), "0");
    EXPECT_TRUE(Data().IsUnlockRoom(1, 1));
    EXPECT_FALSE(Data().IsUnlockRoom("CH2_ROOM0"));
    // A room with no furniture has nothing left to place and counts as furnished. The next house
    // needs all rooms of this one, which is why its first room was still closed above.
    for (InGameDecoRoom& room : Data().GetInGameDecoHouse(1).Rooms) room.Furniture.clear();
    EXPECT_TRUE(Data().IsUnlockRoom("CH2_ROOM0"));
    // A house that does not exist is closed, not an error.
    EXPECT_FALSE(Data().IsUnlockHouse(99));
}

using Tables = Save;

TEST_F(Tables, ARemoteTableReplacesTheBuiltInOneUnlessItIsBroken) {
    // The recommendations are progress, machine and level, joined by underscores and separated by
    // dashes. The other values are a mix of sparse but usable tables and ones that cannot be used,
    // such as text that is not JSON.
    SetRemoteConfig(R"({
        "hotel_1": {"id": 1, "hotelName": "Remote Inn", "upgradeRecommends": "3_501_2-3_502_3-junk-5_501_4",
                    "machines": [{"id": 501, "level": 2}, {"id": 502, "level": 1}], "ingredients": [{"id": 503, "unlock": 3}]},
        "level_1_2": {"chapter": 1, "id": 2, "limitTime": 60, "orderInterval": 3, "customers": [{}]},
        "level_1_3": "{ not json", "guarantee_pass_data": "{}", "DecorateConfig": "[]",
        "boost_data": {"boosts": [{"id": 1000000, "unlock": "1_4"}]}})");
    Start();
    const HotelDataController& hotels = HotelDataController::Instance();
    // Two entries share progress 3 and the later one wins; the junk between the entries is
    // skipped.
    EXPECT_EQ(hotels.GetUpgradeProgress(1, 3), (UpgradeRecommendation{502, 3}));
    EXPECT_FALSE(hotels.GetUpgradeProgress(1, 4));
    // The entry for progress 5 raises machine 501 to level 4. At progress 2 no entry applies yet,
    // and the level is 1.
    EXPECT_EQ(hotels.GetMachineRecommendLevel(501, 1, 5), 4);
    EXPECT_EQ(hotels.GetMachineRecommendLevel(501, 1, 2), 1);
    // The remote table leaves these prices out, and they are filled with five zeros.
    EXPECT_EQ(hotels.GetMachineDataById(501)->upgradeGemPrices, std::vector<int>(5));

    const LevelData& bare = *LevelDataController::Instance().GetLevelData(1, 2);
    // Fields missing from the remote level take their defaults, even inside the empty customer.
    EXPECT_TRUE(bare.maxQueueCount == 4 && bare.star == 1 && bare.customers.at(0).appearDelay == 5);
    EXPECT_GT(LevelDataController::Instance().GetLevelData(1, 3)->limitTime, 0);
    EXPECT_EQ(PassHelperController::Instance().GetHelperData(9)->id, 4);
    EXPECT_EQ(Logged("using the built-in one"), 2);
    EXPECT_THAT(FirebaseServiceController::Instance().GetDecorateConfig(), HasSubstr("CH1_ROOM0"));

    const BoostDataController& boosts = BoostDataController::Instance();
    // Both halves of the message come from remote tables: the level from "1_4" in the boosts, the
    // name from the hotel.
    EXPECT_EQ(boosts.GetBoostUnlockMessage(BoostType::MoveSpeed), "Unlock at Level 4 of Remote Inn.");
    // The locks are checked before each pass, so they hold with 0, 1 and 2 levels passed and open
    // once the third is.
    for (const int passed : {1, 2, 3}) {
        EXPECT_FALSE(boosts.IsBoostUnlocked(BoostType::MoveSpeed) || hotels.IsIngredientUnlocked(503));
        Data().GetLevelById(1, passed)->level = 1;
    }
    EXPECT_TRUE(boosts.IsBoostUnlocked(BoostType::MoveSpeed) && hotels.IsIngredientUnlocked(503));
}

TEST_F(Tables, AValueTheGameCannotPlayWithCostsTheRemoteTableAndNoBuiltInTableHasOne) {
    Start();
    // Picks the parser by the resource's name, as the tables have different types. The results are
    // dropped, since what matters is whether parsing throws; the decoration table needs its check
    // called separately.
    const auto parse = [](const std::string& resource, const std::string& text) {
        if (resource.starts_with("HotelsData/")) return void(ParseTable<HotelData>(text));
        if (resource.starts_with("LevelsData/")) return void(ParseTable<LevelData>(text));
        if (resource == "boost_data") return void(ParseTable<BoostWrap>(text));
        if (resource == "guarantee_pass_data") return void(ParseTable<PassHelper>(text));
        if (resource == "DecorateConfig") return CheckDecorateConfig(ParseDecorateConfig(text));
        ParseTable<PlayerClassifyData>(text);
    };
    std::vector<std::string> builtIn = {"boost_data", "guarantee_pass_data", "player_classify_data",
                                        "DecorateConfig"};
    for (const char* folder : {"HotelsData", "LevelsData"}) {
        for (const std::string& name : ListTextResources(folder)) builtIn.push_back(folder + ("/" + name));
    }
    // The counterpart of the refusals below: a range made too strict would reject a table that
    // comes with the game, and this loop would name it.
    for (const std::string& resource : builtIn) {
        EXPECT_NO_THROW(parse(resource, LoadTextResource(resource).value())) << resource;
    }

    // Each row names a table, the place of one value in it as a JSON pointer, and a value to put
    // there. The decoration table stores its numbers as strings, so its bad values are strings
    // too.
    for (const auto& [resource, pointer, value] : {
             std::tuple{"HotelsData/hotel_1", "/rooms/0/upgradePrices/1", Json(-1'000'000'000)},
             {"HotelsData/hotel_1", "/rooms/0/upgradeGemPrices/1", Json(-100'000)},
             {"HotelsData/hotel_1", "/rooms/0/upgradePrices/2", Json(INT_MIN)},
             {"HotelsData/hotel_1", "/rooms/0/upgradeDuration/1", Json(-1)},
             {"HotelsData/hotel_1", "/rooms/0/upgradeDuration/1", Json(INT_MAX)},
             {"HotelsData/hotel_1", "/rooms/0/checkInRewards/0", Json(-5)},
             {"HotelsData/hotel_1", "/rooms/0/ordersWaitTime/0", Json(0)},
             {"HotelsData/hotel_1", "/ingredients/0/golds/1", Json(INT_MAX)},
             {"HotelsData/hotel_1", "/machines/1/workTimes/0", Json(-1)},
             {"HotelsData/hotel_1", "/machines/1/count/0", Json(-1)},
             {"LevelsData/level_1_4", "/limitTime", Json(0)},
             {"LevelsData/level_1_4", "/limitTime", Json(-1)},
             {"LevelsData/level_1_4", "/objective", Json(INT_MAX)},
             {"LevelsData/level_1_4", "/customers", Json::array()},
             {"LevelsData/level_1_4", "/maxQueueCount", Json(0)},
             {"LevelsData/level_1_4", "/objectiveId", Json(4)},
             {"LevelsData/level_1_4", "/difficulty", Json(3)},
             {"LevelsData/level_1_4", "/conditions", Json({7})},
             {"LevelsData/level_1_4", "/customers/0/appearDelay", Json(-1)},
             {"LevelsData/level_1_4", "/orderInterval", Json(-1)},
             {"LevelsData/level_1_4", "/orderInterval", Json(0)},
             {"LevelsData/level_1_13", "/objective", Json(9)},
             {"boost_data", "/boosts/0/id", Json(7)},
             {"guarantee_pass_data", "/passHelpers/1/workTimeMult", Json(150)},
             {"guarantee_pass_data", "/passHelpers/1/greenTimePlus", Json(-10)},
             {"player_classify_data", "/moneyThresholds/0", Json(-1)},
             {"player_classify_data", "/adsSettingsCollection/0/adsSettings/0/adsQuota", Json(-1)},
             {"DecorateConfig", "/0/Rooms/0/Gift1/0/Value", Json("-5")},
             {"DecorateConfig", "/1/Rooms/2/Gift2/1/Key", Json("7")},
             {"DecorateConfig", "/0/Rooms/0/Furniture/0/UnlockCost/Value", Json("-100000")},
             {"DecorateConfig", "/2/Rooms/3/Furniture/4/UnlockCost/Value", Json("-2147483648")},
         }) {
        // The table is loaded anew for each row, so it differs from an accepted one in a single
        // value and the exception must be due to that.
        Json table = ParseJson(LoadTextResource(resource).value());
        table[Json::json_pointer(pointer)] = value;
        EXPECT_THROW(parse(resource, DumpJson(table)), std::runtime_error) << resource << pointer << value;
    }

    // Through the remote configuration, such a table is logged and the built-in one serves.
    Json hotel = ParseJson(LoadTextResource("HotelsData/hotel_1").value());
    hotel["rooms"][0]["upgradePrices"][1] = -1'000'000'000;
    Json level = ParseJson(LoadTextResource("LevelsData/level_1_4").value());
    level["limitTime"] = 0;
    // The tables go in before the start, which is when they are read and refused.
    SetRemoteConfig(DumpJson({{"hotel_1", hotel}, {"level_1_4", level}}));
    Start();
    // The log names the table and the field at fault, and names it once.
    EXPECT_EQ(Logged(R"("HotelsData/hotel_1" (room 1010's upgradePrices is out of range))"), 1);
    EXPECT_EQ(Logged(R"("LevelsData/level_1_4" (limitTime is out of range))"), 1);
    EXPECT_GT(HotelDataController::Instance().GetRoomDataById(1010)->upgradePrices.at(1), 0);
    EXPECT_GT(LevelDataController::Instance().GetLevelData(1, 4)->limitTime, 0);
}

TEST_F(Tables, ThePlayersClassGoesBySpendingAndThenByProgress) {
    Start();
    // Any spending outweighs progress: 0.5 spent with no level passed gives class 3, while 16
    // levels without spending give 1. The bounds belong to the lower class, so 10.0 is still 3 and
    // 10.5 is 4, just as 15 levels are still 0.
    for (const auto& [spent, passed, expected] : {std::tuple{0.0f, 15, 0},
                                                  {0.0f, 16, 1},
                                                  {0.5f, 0, 3},
                                                  {10.0f, 0, 3},
                                                  {10.5f, 0, 4},
                                                  {51.0f, 0, 6}}) {
        Prefs().SetFloat("total_spended", spent);
        // Levels beyond the number are set back to 0, so no progress carries over from the row
        // before.
        for (LevelState& level : Data().Data().levels) level.level = level.Key() <= LevelKey{1, passed};
        EXPECT_EQ(PlayerClassifyController::Instance().GetPlayerClassifyLevel(), expected)
            << spent << " " << passed;
    }
}

}  // namespace
}  // namespace lumen
