#pragma once

// The small offers that pay coins or gems for watching a video.

#include "engine/content/Template.h"
#include "engine/media/Sound.h"
#include "foundation/bus/Message.h"
#include "foundation/data/BoostType.h"

namespace lumen {

class BoneAnimationController;
class RewardPanel;
class Text;

/// Shows a video, and pays when it has been watched to its reward. Otherwise nothing is paid or counted.
class VideoBonus : public Component {
public:
    static void Describe(Description& d);

protected:
    void Watch();
    virtual void Pay() = 0;
    /// Counts the view against the placement.
    void CountView() const;
    void Give(const std::string& packId, BoostType item, int amount, const std::string& source = "default",
              Callback onClose = {}) const;

    std::string adsName;

private:
    Routine WatchAndPay();

    Template<RewardPanel> rewardPrefab;
    RoutineHandle watching;
};

/// A popup that offers one video for one prize.
class VideoBonusCanvas : public VideoBonus {
public:
    static void Describe(Description& d);
    void ClickWatchAd() { Watch(); }
    virtual void OnClickClose();

protected:
    VideoBonusCanvas(const char* placement, BoostType item, int amount);
    void Pay() override;
    /// Runs when the player has taken the prize.
    virtual Callback AfterPrize() const { return {}; }

private:
    void OnStart() override;

    const BoostType item;
    const int amount;
    Sound openClip;
};

class FreeCoinsCanvas : public VideoBonusCanvas {
public:
    FreeCoinsCanvas();
};

class FreeGemsCanvas : public VideoBonusCanvas {
public:
    FreeGemsCanvas();
};

/// Offers coins to a player who has just been told that they have too few.
class FreeCoinsController : public Component, public IMessageHandle {
public:
    static void Describe(Description& d);
    void Handle(const Message& message) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::string adsName = "free_coin";
    Template<FreeCoinsCanvas> freeCoinsCanvas;
};

/// Offers gems to a player who leaves the shop without having bought anything.
class FreeGemsController : public Component, public IMessageHandle {
public:
    static void Describe(Description& d);
    void Handle(const Message& message) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::string adsName = "free_gem";
    Template<FreeGemsCanvas> freeGemsCanvas;
    /// The shop is open, and nothing has been bought yet.
    bool isBrowsing = false;
};

/// A handful of gems, once in the life of an installation. Its video counts against no placement.
class FreeGemPack : public VideoBonus {
public:
    /// The stored setting that is 1 once it has been taken.
    static constexpr const char* FREE_GEM = "free_gem";

    static void Describe(Description& d);
    void OnClickAds() { Watch(); }

private:
    void OnStart() override;
    void Pay() override;

    /// Raised when the player has taken the gems.
    Event<> callBack;
};

/// The lobby's button for a few gems, which counts down to the next ones.
class FreeGemLobby : public VideoBonus {
public:
    static void Describe(Description& d);
    void OnClickFreeGem() { Watch(); }

private:
    void OnEnable() override;
    void OnUpdate() override;
    void Pay() override;
    void Refresh();

    Ref<Text> countDownText;
    Ref<BoneAnimationController> boneAnimation;
    Ref<Object> highlight;
    /// The game time of the last refresh.
    double timeStamp = 0;
};

}  // namespace lumen
