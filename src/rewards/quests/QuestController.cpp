/*
 * Picks the day's quests, restores their progress and subscribes the unfinished ones.
 * `InitiateQuest` starts it: the files are loaded, a new set is chosen if the stored one is not
 * today's, and a frame later the files are read again to build `activeQuests`. The quests' files
 * and the stored midnight stamp are what carry the choice from one run to the next.
 */
#include "rewards/quests/QuestController.h"

#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "rewards/Countdown.h"
#include "rewards/quests/Quest.h"

namespace lumen {
namespace {

constexpr LevelKey lastLevelWithoutQuests{1, 20};
// `HasTodaysQuests` wants this many active quests: the three drawn and those of `fixedQuestIds`,
// so two fixed ids make up the number.
constexpr int questsPerDay = 5;
constexpr int drawnPerDay = 3;

}  // namespace

void QuestController::Describe(Description& d) {
    Manager::Describe(d);
    d.Field("fixedQuestIds", &QuestController::fixedQuestIds);
}

void QuestController::OnRegistration() {
    for (Quest* quest : Owner().FindAllBelow<Quest>(true)) registerQuests.emplace_back(quest);
}

bool QuestController::IsQuestUnlocked() {
    // Strictly greater, so a latest key of {1, 20} is still locked.
    return LevelDataController::Instance().LatestKey() > lastLevelWithoutQuests;
}

void QuestController::InitiateQuest() {
    // `hasInit` is set only once quests are unlocked, so a call that came too early can be
    // repeated later in the run.
    if (hasInit || !IsQuestUnlocked()) return;
    hasInit = true;
    StartRoutine(Initiate());
}

Routine QuestController::Initiate() {
    // Has to come first, since `HasTodaysQuests` counts the `isActivated` flags that the files
    // hold.
    LoadAll();
    if (!HasTodaysQuests()) ChooseTodaysQuests();
    co_await NextFrame();

    LoadAll();
    activeQuests.clear();
    for (const Ref<Quest>& quest : registerQuests) {
        if (!quest->isActivated) continue;
        activeQuests.push_back(quest);
        // A completed quest stays in the list, where it can be claimed, but is not subscribed.
        if (!quest->IsCompleted()) quest->Register();
    }
}

void QuestController::LoadAll() const {
    for (const Ref<Quest>& quest : registerQuests) quest->LoadFromJson();
}

// A set chosen while the clock ran ahead belongs to a day that has not come, and is not today's either.
bool QuestController::HasTodaysQuests() const {
    // The age is counted from midnight: at 17:00 it is 61200 seconds, within the 86400 of a day,
    // and at 01:00 on the next day it is 90000, so a new set is due.
    return std::ranges::count_if(registerQuests, &Quest::isActivated) >= questsPerDay &&
           !MendStoredStamp(QUEST_TIMESTAMP) && SecondsSinceStamp(QUEST_TIMESTAMP) <= DateTime::secondsPerDay;
}

void QuestController::ChooseTodaysQuests() const {
    // Stamped with midnight and not the present time, so a set chosen late in the evening still
    // ends with the day.
    StoreStamp(QUEST_TIMESTAMP, MidnightStamp());

    std::vector<Ref<Quest>> candidates;
    for (const Ref<Quest>& quest : registerQuests) {
        // Wipes the progress of every quest, chosen or not. Fixed quests are then activated
        // without asking for their unlock requirement.
        quest->Deactive();
        if (Contains(fixedQuestIds, quest->id)) {
            quest->Active();
        } else if (quest->MeetUnlockRequirement()) {
            candidates.push_back(quest);
        }
    }

    const int candidateCount = static_cast<int>(candidates.size());
    // A candidate drawn twice is skipped without being counted. The bound keeps the loop finite:
    // with two candidates it stops after two.
    for (int drawn = 0; drawn < std::min(drawnPerDay, candidateCount);) {
        Quest& quest = *candidates[Rng().Range(0, candidateCount)];
        if (quest.isActivated) continue;
        quest.Active();
        ++drawn;
    }
}

Quest* QuestController::GetQuestById(int id) const {
    const Ref<Quest>* found = FindRow(registerQuests, id, &Quest::id);
    return found ? found->Get() : nullptr;
}

bool QuestController::HasClaimableQuest() const {
    return std::ranges::any_of(activeQuests, &Quest::IsClaimable);
}

bool QuestController::HasUncompletedQuest() const {
    return std::ranges::any_of(
        activeQuests, [](const Ref<Quest>& quest) { return !quest->IsCompleted() && !quest->isClaimed; });
}

void QuestController::CheckQuestElementIsCompleted() const {
    for (const Ref<Quest>& quest : activeQuests) {
        // `Finish` also unsubscribes, so a loss after this can no longer set a completed
        // `WinQuest` back to zero.
        if (quest->IsCompleted()) quest->Finish();
    }
}

void QuestController::ClaimQuest(int index) const {
    if (!hasInit) return;
    // `index` is a position in `registerQuests`, not a quest id, and `at` throws when it is out of
    // range. This marks the claim and grants nothing.
    Quest& quest = *registerQuests.at(index);
    quest.isClaimed = true;
    quest.SaveToJson();
}

void QuestController::SaveToJson() const {
    // Before loading, the quests hold their initial values, and saving those would overwrite the
    // stored progress.
    if (!hasInit) return;
    for (const Ref<Quest>& quest : registerQuests) quest->SaveToJson();
}

}  // namespace lumen
