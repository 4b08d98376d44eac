#pragma once

#include "engine/content/Template.h"
#include "foundation/bus/Message.h"
#include "level/screens/LevelScreen.h"

namespace lumen {

class Button;
class SecondChanceTutorial;
class Text;

/// Offers to play on, for gems and, where it has the button, for a video. The first offer ever is free.
class SecondChanceState : public LevelScreen, public IMessageHandle {
public:
    /// The price after a limit was reached, and after a condition was broken.
    static constexpr int GEM_LIMIT = 50;
    static constexpr int GEM_VIOLATE = 40;
    static constexpr const char* adsName = "secondChance";
    /// Marks that the free offer has been shown.
    static constexpr int freeOfferMarker = 7;

    static void Describe(Description& d);
    static bool ShouldShowSecondChanceWithVideo();

    int GetRetryCost() const;
    void OnClickBuy();
    Routine OnClickWatchAds();
    Routine OnClickClose();
    void OnClickShop() const;
    void Handle(const Message&) override { ShowGems(); }

private:
    void OnOpen() override;
    void OnDisable() override;
    void ShowGems() const;
    Routine ActiveSecondChance(bool isAdsReward);
    /// The tutorial ends with the offer that it explains.
    void EndTutorial();

    Ref<Text> description, adsDescription;
    Ref<Text> gemText, gemCostText;
    Ref<Object> priceDisplay, freeLabel;
    /// Shows the way to the first, free second chance.
    Template<SecondChanceTutorial> tutorial;
    Ref<Object> tutorialShown;
    Ref<Button> videoRewardBtn;
    /// The picture for a reached limit, and for a broken condition.
    std::vector<Ref<Object>> items;
    Sound grantClip;
    bool shouldFreeSecondChance = false;
};

}  // namespace lumen
