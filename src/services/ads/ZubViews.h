#pragma once

#include "engine/content/Template.h"
#include "foundation/data/Tables.h"
#include "services/ads/ZubAdsController.h"

namespace lumen {

class Image;
class Text;
class VideoPlayer;

/// What the three views of a creative share: a tap opens its address, and the click is reported once the
/// player comes back to the game.
class ZubView : public Component {
public:
    static void Describe(Description& d);

    void OnClickAds();

    AdsElement adsData;

protected:
    void OnApplicationPause(bool paused) override;

    bool shouldUpdateAdsStatus = false;
};

/// The lobby's icon of a cached creative, shown from chapter 1 level 7 on and past the remote gate.
class ZubAdsIcon : public ZubView {
public:
    static void Describe(Description& d);

    static bool IsAdsHouseIconUnlocked();
    /// The remote gate, "chapter_level"; one that is not two whole numbers counts as "1_20".
    static LevelKey InhouseGate(const std::string& value);

private:
    void OnStart() override;

    Ref<Image> adsImage;
};

/// A full-screen image in place of an interstitial. Game time stands still while it shows.
class ZubInterstitialAds : public ZubView {
public:
    static void Describe(Description& d);

    static void Spawn(const Template<ZubInterstitialAds>& prefab, const AdsElement& element);
    void Init(const AdsElement& element) { adsData = element; }
    void OnClickClose();

private:
    void OnStart() override;

    Ref<Image> adsImage;
    /// The time scale found when it opened, which its close gives back.
    float foundTimeScale = 1;
};

/// A full-screen video in place of a rewarded one: it may be closed, and pays, after a 7 s count-down.
class ZubVideoAds : public ZubView {
public:
    static void Describe(Description& d);

    static void Spawn(const Template<ZubVideoAds>& prefab, const AdsElement& element,
                      Callback onCloseAndReward, Callback onClose);
    void Init(const AdsElement& element, Callback reward, Callback close);
    void OnClickClose();

private:
    void OnStart() override;
    Routine CountDown();

    Ref<VideoPlayer> videoPlayer;
    Ref<Object> closeBtn;
    Ref<Object> installBtn;
    Ref<Text> countDownText;
    Ref<Image> countDownCircle;
    Callback onClose;
    Callback onCloseAndReward;
    float eslapseTime = 0;
    float waitTime = 7;
    float foundTimeScale = 1;
};

}  // namespace lumen
