#pragma once

// The rows and the milestone boxes of a `QuestPanel`, which must be above them.

#include "engine/content/Template.h"
#include "engine/media/Sound.h"
#include "foundation/data/Tables.h"

namespace lumen {

class DisplayItemPurchase;
class Image;
class Quest;
class RewardPanel;
class Text;

class QuestElement : public Component {
public:
    static void Describe(Description& d);

    void InitElement() const;
    /// Greys the row once it is claimed. Every fifth claim clears the grey again.
    void EnableLayer0() const;
    bool IsShown() const;
    bool IsQuestCompleted() const;
    bool IsQuestClaimed() const;
    bool IsQuestPaid() const { return IsQuestCompleted() && IsQuestClaimed(); }

    /// Completes the quest for gems.
    void OnClickFinnish() const;
    void OnClickClaim() const;

    int energyReward = 10;

private:
    void OnCreate() override;
    void OnEnable() override;
    void ThrowProps(const Template<>& prop, int amount) const;

    int questId = 0;
    int gemCost = 10;
    Ref<Object> goBtn, finishBtn, claimBtn;
    Ref<Object> tick;
    Ref<Object> layer0;
    Ref<Image> progressForeground;
    Ref<Text> progressText, tittle, description, gemCostText, energyText;
    Ref<DisplayItemPurchase> prize;
    Template<> coinPropPrefab, gemPropPrefab, energyPrefab;
    Sound finishClip, claimClip, rewardClip;
    Ref<Quest> questData;
};

/// Opens by itself, once a day, when the claimed quests have brought enough energy.
class QuestBox : public Component {
public:
    /// With the threshold after it, the stored setting that is 1 once the box has been opened.
    static constexpr const char* BOX_CLAIM = "quest_claim";

    static void Describe(Description& d);

    /// Shows the box's state. A box that the energy has fallen below, on a new day, closes again.
    void InitBox() const;
    bool HasClaimReward() const;
    bool CanClaimReward() const;
    void ClaimReward() const;
    /// Shows for a moment what is in the box.
    void OnClickBox() const;

private:
    void OnCreate() override;
    bool IsReached() const;
    std::string ClaimKey() const;

    Pack boxRewardPack;
    int energyThreshold = 0;
    Ref<Object> tooltip;
    Ref<DisplayItemPurchase> prize;
    Ref<Text> boxEnergyThreshold;
    Ref<Object> tick;
    Template<RewardPanel> rewardPanelPrefab;
};

}  // namespace lumen
