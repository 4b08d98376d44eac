#pragma once

#include "engine/content/Template.h"
#include "engine/draw/Sprite.h"
#include "engine/media/Sound.h"

namespace lumen {

class Image;
class RewardPanel;
class Text;

/// The week of gifts, one for each local day on which the player comes. A missed day costs nothing.
class DailyRewardController : public Component {
public:
    /// Stored settings: the index of the next pack, and the day of the year of the last claim.
    static constexpr const char* DAILY_REWARD_PROGRESS = "reward_progress";
    static constexpr const char* LAST_REWARD_DAY = "last_reward_day";

    static void Describe(Description& d);
    static bool ShouldOpenDailyReward();
    /// `onClose` runs when the player has taken the gift.
    static void Spawn(const Template<DailyRewardController>& panel, Callback onClose);

    Routine OnClickClaim();

private:
    void OnStart() override;

    Sound openClip;
    Sound claimClip;
    Template<RewardPanel> rewardPanelPrefab;
    Callback onClose;
};

/// One day's tile.
class DailyRewardElement : public Component {
public:
    static void Describe(Description& d);

private:
    void OnStart() override;

    int index = 0;
    /// Another day's, then today's.
    std::vector<Sprite> backgroundSprites;
    /// The mark of a day already claimed.
    Ref<Object> layer;
    /// Today's highlight.
    std::vector<Ref<Object>> effects;
    /// A pair for each item, side by side in a slot that hides when it is not needed.
    std::vector<Ref<Image>> icons;
    std::vector<Ref<Text>> contents;
    /// By `IconIndexOf`.
    std::vector<Sprite> itemIcons;
};

}  // namespace lumen
