#pragma once

#include "engine/scene/Manager.h"

namespace lumen {

class Quest;

/// Chooses the day's quests, once a run, and keeps them counting through every scene. The quests are the
/// components of its children.
class QuestController : public Manager<QuestController> {
public:
    /// The stored setting that holds the local midnight of the day that the quests were chosen for.
    static constexpr const char* QUEST_TIMESTAMP = "quest_timestamp";

    QuestController() { persist = true; }
    static void Describe(Description& d);

    static bool IsQuestUnlocked();
    /// Loads today's quests, or chooses them. Does nothing while they are locked, or a second time.
    void InitiateQuest();

    /// Null when there is none.
    Quest* GetQuestById(int id) const;
    bool HasClaimableQuest() const;
    bool HasUncompletedQuest() const;
    /// Finishes each of today's quests that has reached its goal.
    void CheckQuestElementIsCompleted() const;

    // Neither writes anything until the files have been loaded.
    void ClaimQuest(int index) const;
    void SaveToJson() const;

    std::vector<Ref<Quest>> registerQuests;
    std::vector<Ref<Quest>> activeQuests;

private:
    void OnRegistration() override;
    void OnDestroy() override { SaveToJson(); }
    Routine Initiate();
    void LoadAll() const;
    bool HasTodaysQuests() const;
    void ChooseTodaysQuests() const;

    /// Those that are given every day.
    std::vector<int> fixedQuestIds;
    bool hasInit = false;
};

}  // namespace lumen
