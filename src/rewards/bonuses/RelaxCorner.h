#pragma once

// The relax corner: six videos a day, each paying the next prize of a ladder.

#include "engine/content/Template.h"
#include "engine/media/Sound.h"
#include "lobby/panels/BasePanel.h"
#include "rewards/ArrivalIcon.h"
#include "rewards/bonuses/FreeVideosAdsData.h"

namespace lumen {

class DisplayItemPurchase;
class RewardPanel;
class Text;

/// The corner's panel. It closes when a video starts.
class VideoAdsPanelController : public BasePanel {
public:
    static void Describe(Description& d);

    void SetUpdata(const FreeVideosAdsData& record);
    Task<> OnBtnWatchClick();
    void OnClickClosePanel();
    void OnHide() override;

private:
    void OnStart() override;
    Routine CountDown();

    std::string adsName;
    /// One of each for every video: a paid one shows its tick and box, and an open one its number.
    std::vector<Ref<Object>> gameObjectsTick;
    std::vector<Ref<Object>> gameObjectsBox;
    std::vector<Ref<Object>> gameObjectsNumber;
    std::vector<Ref<DisplayItemPurchase>> prizes;
    Ref<Object> imgBar;
    Ref<Object> BtnClaim;
    Ref<Object> BtnWait;
    Ref<Text> txtReset;
    Sound openClip;
};

/// Keeps the day's progress while the lobby lives, opens the panel and pays the prizes.
class FreeRubyVideoRewards : public Component {
public:
    static void Describe(Description& d);

    void OnClickClaim() const;
    void OnEarnReward();
    /// Whether the corner might be suggested unasked: a video is ready, and the last time is four hours
    /// ago. A yes counts as that time.
    static bool CanShowPanel();

private:
    void OnStart() override;
    Routine RenewEachDay();
    Routine Pay();

    std::string adsName;
    FreeVideosAdsData freeVideosAdsData;
    Template<RewardPanel> rewardPanelPrefab;
    Template<VideoAdsPanelController> relaxCornerPrefab;
};

/// The corner's icon.
class MenuVideoAdsIcon : public ArrivalIcon {
    bool IsUnlocked() const override;
};

}  // namespace lumen
