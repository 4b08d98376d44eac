#pragma once

#include "backend/ads/ZenqAds.h"
#include "engine/content/Template.h"

namespace lumen {
class Image;
class Text;
class VideoPlayer;
}  // namespace lumen

namespace lumen::Zenq {

/// A small in-house icon in a host's screen. It fetches its creative once, `delay` seconds after it starts.
class ZenqAdsIcon : public Component {
public:
    static void Describe(Description& d);

    /// Reports a click and opens the creative's link, every time.
    void OnClickAds();

private:
    void OnStart() override;
    Routine FetchLater();
    void Open(const ZenqAdsStore::Slot& data);

    ZenqAdsStore::Slot adsData;
    Ref<Image> adsImage;
    Ref<Object> iconBackground;
    /// Seconds of real time.
    int delay = 10;
};

/// What the two full-screen in-house views share: the creative, the close callback, and the count-down of
/// whole seconds of real time before the close button shows.
class ZenqFullScreenAds : public Component {
public:
    static void Describe(Description& d);

    /// Reports a click and hands it to the controller, which opens the creative's link. Every tap does.
    void OnClickAds();

protected:
    Routine DelayEnableBtn();
    /// What the count-down shows with `seconds` left.
    virtual std::string CountDownText(float seconds) const = 0;
    /// Once the close button shows.
    virtual void OnCountedDown() {}

    ZenqAdsStore::Slot adsData;
    Callback onClose;
    Ref<Object> closeBtn;
    Ref<Text> countDownText;
    Ref<Image> countDownCircle;
    float eslapseTime = 0;
    float waitTime = 5;
};

/// A full-screen in-house picture, which may be closed after `waitTime` seconds of real time.
class ZenqInterstitialAds : public ZenqFullScreenAds {
public:
    static void Describe(Description& d);
    /// A copy of the template that lasts across scenes until it is closed.
    static void Spawn(const Template<ZenqInterstitialAds>& prefab, ZenqAdsStore::Slot adsData,
                      Callback onClose);
    void Init(ZenqAdsStore::Slot data, Callback close);

    void OnClickClose();

private:
    void OnStart() override;
    std::string CountDownText(float seconds) const override;

    Ref<Image> adsImage;
    bool shouldUpdateAdsStatus = false;
};

/// A full-screen in-house video that pays its reward after `waitTime` seconds of real time, played or not.
class ZenqVideoAds : public ZenqFullScreenAds {
public:
    ZenqVideoAds() { waitTime = 15; }
    static void Describe(Description& d);
    static void Spawn(const Template<ZenqVideoAds>& prefab, ZenqAdsStore::Slot element,
                      Callback onUserEarnedReward, Callback onClose);
    void Init(ZenqAdsStore::Slot element, Callback reward, Callback close);

    void OnClickClose();

private:
    void OnStart() override;
    std::string CountDownText(float seconds) const override;
    void OnCountedDown() override;

    Callback onUserEarnedReward;
    Ref<VideoPlayer> videoPlayer;
    Ref<Object> installBtn;
    /// Of the picture that the video is played into.
    int width = 1920;
    int height = 1080;
};

}  // namespace lumen::Zenq
