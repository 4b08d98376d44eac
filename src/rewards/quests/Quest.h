#pragma once

#include <variant>

#include "engine/content/Description.h"
#include "engine/scene/Component.h"
#include "foundation/bus/Message.h"
#include "foundation/data/BoostType.h"
#include "foundation/data/Tables.h"

namespace lumen {

/// A daily goal, counted from one type of message. Content gives the goal and the prize; the progress is
/// kept in a file that is named after the quest's object.
class Quest : public Component, public IMessageHandle {
public:
    static constexpr const char* SAVE_FOLDER = "GameEvent/Quests/";

    static void Describe(Description& d);

    /// As "2/5".
    std::string Progress() const;
    bool IsCompleted() const { return count >= rewardThreshold; }
    bool IsClaimable() const { return IsCompleted() && !isClaimed; }
    /// Whether the player has come far enough to be given this quest.
    virtual bool MeetUnlockRequirement() const { return true; }
    int CompareTo(const Quest* other) const;

    /// Starts and stops counting.
    void Register();
    void UnRegister();

    // These three write the file.
    void Active();
    void Deactive();
    /// Sets the count to the goal exactly, and stops counting.
    void Finish();
    void Reset();

    void SaveToJson() const;
    /// Takes back the progress alone, so a changed goal applies to a quest under way. A file that is
    /// missing or unreadable changes nothing.
    void LoadFromJson();

    int id = 0;
    int rewardThreshold = 1;
    int count = 0;
    TextKey titleKey;
    /// Its "{0}" is the goal.
    TextKey descriptionKey;
    Pack rewardPack;
    bool isClaimed = false;
    /// It is one of today's quests.
    bool isActivated = false;
    KyxMessageType messageType = KyxMessageType::OnGameStart;

protected:
    /// What a kind of quest adds to the file.
    struct OwnField {
        const char* key;
        std::variant<int, std::string> value;
    };
    virtual std::optional<OwnField> GetOwnField() const { return {}; }
    void Count(int amount);

private:
    std::string FilePath() const;
};

/// Counts the videos watched for one placement.
class AdsQuest : public Quest {
public:
    static void Describe(Description& d);
    void Handle(const Message& message) override;

private:
    std::optional<OwnField> GetOwnField() const override { return OwnField{"adsName", adsName}; }

    std::string adsName;
};

/// Counts how much of one collectible is spent.
class BoostQuest : public Quest {
public:
    static void Describe(Description& d);
    bool MeetUnlockRequirement() const override;
    void Handle(const Message& message) override;

private:
    std::optional<OwnField> GetOwnField() const override { return OwnField{"boostType", IdOf(boostType)}; }

    BoostType boostType = BoostType::Coin;
};

/// Counts every message of its type.
class CountQuest : public Quest {
public:
    void Handle(const Message&) override { Count(1); }
};

/// Counts the messages about the ingredient whose id it shares.
class FoodQuest : public Quest {
public:
    bool MeetUnlockRequirement() const override;
    void Handle(const Message& message) override;
};

/// Counts wins in a row.
class WinQuest : public Quest {
public:
    void Handle(const Message& message) override;
};

}  // namespace lumen
