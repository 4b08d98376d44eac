#pragma once

#include "engine/content/Template.h"
#include "engine/media/Sound.h"
#include "rewards/daily/PackGrant.h"

namespace lumen {

class Figure;
class Image;
class StateMachine;
class Text;

/// The cell of one kind of item.
class RewardElement : public Component {
public:
    static void Describe(Description& d);

    void Init(const std::string& amount);
    void HidePlusSign() const;

    Ref<Image> icon;

private:
    Ref<Text> rewardAmount;
    Ref<Object> plusSign;
};

/// The screen through which every prize passes: it opens a chest, shows the pack and grants it.
class RewardPanel : public Component {
public:
    /// The tag of a prize that is on its way out of the panel.
    static constexpr const char* PRIZE_TAG = "Prize";

    struct Options {
        /// Runs when the player has taken the prize, and not when the scene goes first.
        Callback onClose = {};
        /// Off for a pack that has been granted already.
        bool shouldClaim = true;
        /// Whether a video may double the prize.
        bool canShowAds = false;
        /// The video's placement, and what gems are logged as coming from.
        std::string adsName = "default";
        /// The chest: 1 is plain and 2 grand.
        int skin = 2;
    };

    static void Describe(Description& d);

    /// Seconds from `Spawn` to the panel.
    static constexpr double spawnDelay = 0.1;
    /// The panel opens a moment later, but from this call on the pack is sure to be granted, once.
    static void Spawn(const Template<RewardPanel>& panel, const Pack& pack, Options options);
    static void Spawn(const Template<RewardPanel>& panel, const Pack& pack) { Spawn(panel, pack, Options()); }
    /// Opens this copy at once.
    void Init(const Pack& shownPack, Options shownOptions);

    Routine OnClickWatchAd();
    void OnClickReceiveReward();

    /// As "x3", or "x1.5h" and "x30m" for unlimited hearts.
    static std::string AmountText(PackItem item);

private:
    static Task<> SpawnLater(Template<RewardPanel> panel, Pack pack, Options options);
    Routine OpenBox();
    void HideVideoOffer() const;
    RewardElement* CellOf(PackItem item) const;
    void ShowRewards() const;
    void SpawnEffect(const RewardElement& cell, int count) const;

    Ref<StateMachine> states;
    Ref<Figure> lootBox;
    std::vector<Ref<Object>> rewardContainers;
    /// By `IconIndexOf`.
    std::vector<Ref<RewardElement>> rewardElements;
    Ref<Object> watchAdRewardBtn;
    Ref<Object> claimBtn;
    /// What flies out of a cell; it takes the cell's picture.
    Template<Image> prop;
    Sound boxDropClip, boxShakeClip, boxOpenClip, prizesClip, rewardClip;

    Pack pack;
    Options options;
    /// Empty when the panel only shows the pack.
    Ref<OwedPack> owed;
    int multiplier = 1;
    bool isReceived = false;
};

}  // namespace lumen
