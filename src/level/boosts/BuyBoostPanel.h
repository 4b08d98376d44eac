#pragma once

#include "engine/content/Template.h"
#include "engine/draw/Sprite.h"
#include "engine/media/Sound.h"
#include "foundation/bus/Message.h"
#include "foundation/data/BoostType.h"

namespace lumen {

class Button;
class Image;
class RewardPanel;
class Text;

/// Sells a boost for gems, or gives one for a video.
class BuyBoostPanel : public Component, public IMessageHandle {
public:
    static void Describe(Description& d);

    /// The callback, which may be empty, runs when the panel starts to close.
    void Init(BoostType type, Callback onCloseCallback);

    void OnClickBuyBoost(int amount);
    Routine ClickAd();
    void OnClickShop() const;
    void OnClickClose();
    void Handle(const Message&) override { ShowGems(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowGems() const;
    void HideVideoOffer() const;
    void HandOver(int amount);

    std::string adsName = "freeBoost";
    /// The gems for one, and for the larger buy; and the labels that show them.
    std::vector<int> prices{30, 80};
    std::vector<Ref<Text>> priceTexts;
    /// By `IconIndexOf`.
    std::vector<Sprite> boostsSprite;
    Ref<Image> boostIcon;
    Ref<Text> gemText, tittle, description;
    Sound openClip, spendClip;
    Ref<Button> adsBtn;
    Ref<Object> gemBtn;
    Template<RewardPanel> rewardPanel;

    BoostType boostType = BoostType::MoveSpeed;
    Callback onClose;
    /// Something has been handed over, or the panel is closing: it sells no more.
    bool isDone = false;
    bool isClosing = false;
};

}  // namespace lumen
