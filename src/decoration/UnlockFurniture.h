#pragma once

#include "engine/content/Template.h"
#include "engine/draw/Sprite.h"
#include "lobby/panels/BasePanel.h"

namespace lumen {

class Image;
class Text;

/// Sells an advertisement skin for gems or for a video. The slot that opened it records the unlock.
class UnlockFurniture : public BasePanel {
public:
    static constexpr int gemPrice = 20;

    static void Describe(Description& d);

    /// `onAdClosed` runs after every video, and before its reward. A callback may be empty.
    static UnlockFurniture& Spawn(const Template<UnlockFurniture>& panel, Callback onUserUsedGem,
                                  Callback onUserEarnedReward, Callback onAdClosed);
    void Show(Callback usedGem, Callback earnedReward, Callback adClosed);
    void SetPreview(const Sprite& skin) const;

    void OnBtnRubyClick();
    Routine OnBtnAdsClick();
    void OnClickClose();
    void OnHide() override;

private:
    Ref<Object> BtnGem, BtnADS;
    Ref<Text> txtPrice;
    Ref<Image> imgPreview;

    Callback onUserUsedGem, onUserEarnedReward, onAdClosed;
    /// From then on the panel takes no more taps: the skin is paid for.
    bool isRewardEarned = false;
};

}  // namespace lumen
