#include "engine/system/DataFolder.h"
#include "engine/system/Files.h"
#include "foundation/Foundation.h"
#include "rewards/Countdown.h"
#include "rewards/quests/Quest.h"
#include "rewards/quests/QuestController.h"
#include "rewards/quests/QuestElement.h"
#include "support/GameTest.h"

namespace lumen {
namespace {

/// A player past the twentieth level, whose quests are chosen once the lobby has loaded.
class QuestTest : public GameTest {
protected:
    void SetUp() override { Start({"--progress", "1_25", "--now", "2026-03-16T10:00:00"}); }

    void EnterLobby() {
        Play("tap OnClickSplashPlayBtn\nready\nuntil DailyRewardController\ndismiss\nwait 1");
    }
    static QuestController& Quests() { return QuestController::Instance(); }
    static std::string FileOf(const Quest& quest) {
        return DataPath(Quest::SAVE_FOLDER + ReplaceAll(quest.Owner().name, " ", "_") + ".quest");
    }
};

TEST_F(QuestTest, QuittingBeforeTheLobbyKeepsTheDaysProgress) {
    EnterLobby();
    Quest& quest = *Quests().activeQuests.at(0);
    const int id = quest.id;
    quest.count = quest.rewardThreshold;
    quest.isClaimed = true;
    quest.SaveToJson();

    for (int run = 0; run < 2; ++run) Play("restart\nready");
    EnterLobby();
    const Quest& kept = *Quests().GetQuestById(id);
    EXPECT_TRUE(kept.isActivated);
    EXPECT_TRUE(kept.isClaimed);
    EXPECT_EQ(kept.count, kept.rewardThreshold);
}

// A set chosen while the clock ran ahead, far or by a day, is chosen anew once the clock is right. A stamp
// that rounding as a float puts a minute ahead keeps the day's set.
TEST_F(QuestTest, ASetChosenWhileTheClockRanAheadIsChosenAnewOnceTheClockIsRight) {
    for (const double ahead : {74 * 365 * 86400.0, 86400.0}) {
        Play(fmt::format("clock {}\nrestart\nready", ahead));
        EnterLobby();
        Quests().activeQuests.at(0)->count = 1;
        Quests().SaveToJson();

        Play(fmt::format("clock {}\nrestart\nready", -ahead));
        EnterLobby();
        for (const Ref<Quest>& quest : Quests().registerQuests) EXPECT_EQ(quest->count, 0) << ahead;

        Quests().activeQuests.at(0)->count = 1;
        Quests().SaveToJson();
        StoreStamp(QuestController::QUEST_TIMESTAMP, Utils::LocalStamp() + 60);
        Play("restart\nready");
        EnterLobby();
        EXPECT_EQ(Quests().activeQuests.at(0)->count, 1) << ahead;
        StoreStamp(QuestController::QUEST_TIMESTAMP, MidnightStamp());
    }
}

TEST_F(QuestTest, FewerThanThreeCandidatesAreAllDrawn) {
    std::vector<Ref<Quest>>& quests = Quests().registerQuests;
    quests.erase(
        std::remove_if(quests.begin(), quests.end(), [](const Ref<Quest>& quest) { return quest->id > 4; }),
        quests.end());
    EnterLobby();
    std::vector<int> ids;
    for (const Ref<Quest>& quest : Quests().activeQuests) ids.push_back(quest->id);
    EXPECT_THAT(ids, testing::ElementsAre(1, 2, 3, 4));
}

TEST_F(QuestTest, AnUnreadableFileCountsAsMissing) {
    EnterLobby();
    Quests().activeQuests.at(1)->count = 1;
    const std::string spoilt = FileOf(*Quests().activeQuests.at(0));
    beforeBoot = [spoilt] { ASSERT_TRUE(ReplaceFile(spoilt, "{\"count\": ")); };

    // One of the five gone, the day's set is chosen again and every count starts from nothing.
    Play("restart\nready");
    EnterLobby();
    EXPECT_EQ(Quests().activeQuests.size(), 5u);
    for (const Ref<Quest>& quest : Quests().registerQuests) EXPECT_EQ(quest->count, 0) << quest->id;
    EXPECT_GE(Logged("Could not read the quest"), 1);
}

TEST_F(QuestTest, AStarInAPrizeRaisesTheStarBalance) {
    EnterLobby();
    Quest& starred = *Quests().GetQuestById(8);
    ASSERT_EQ(starred.rewardPack.items, std::vector<int>{IdOf(BoostType::Star)});
    starred.isActivated = true;
    starred.count = starred.rewardThreshold;
    Quests().activeQuests.emplace_back(&starred);
    const int stars = DataController::Instance().GetCurrentStar();

    Play("tap QuestIcon.OnClick\nuntil QuestPanel\nwait 1\ntap Quest8/Claim\nwait 1");
    EXPECT_EQ(DataController::Instance().GetCurrentStar(), stars + starred.rewardPack.amounts.at(0));
}

/// Each kind counts its own messages, and nothing else.
TEST_F(QuestTest, EachKindCountsItsOwnMessages) {
    EnterLobby();
    struct Case {
        int id;
        std::vector<Message> messages;
        int count;
    };
    using enum KyxMessageType;
    const Case cases[] = {
        {3, {{OnGameEnd, {1}}, {OnGameEnd, {1}}, {OnGameEnd, {0}}, {OnGameEnd, {1}}, {OnGameEnd, {}}}, 1},
        {5,
         {{OnCollectibleSpend, {IdOf(BoostType::Coin), 300}},
          {OnCollectibleSpend, {IdOf(BoostType::Coin), 250}},
          {OnCollectibleSpend, {IdOf(BoostType::Gem), 40}},
          {OnCollectibleSpend, {IdOf(BoostType::Coin)}}},
         550},
        {8,
         {{OnWatchAds, {std::string("x2Level")}}, {OnWatchAds, {std::string("x2Lobby")}}, {OnWatchAds, {1}}},
         1},
        {4, {{OnCustomerCheckout, {}}, {OnCustomerCheckout, {7}}}, 2},
    };
    for (const Case& c : cases) {
        Quest& quest = *Quests().GetQuestById(c.id);
        quest.count = 0;
        for (const Message& message : c.messages) quest.Handle(message);
        EXPECT_EQ(quest.count, c.count) << quest.Owner().name;
    }
}

}  // namespace
}  // namespace lumen
