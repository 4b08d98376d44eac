#pragma once

#include "engine/content/Template.h"
#include "engine/draw/Sprite.h"
#include "engine/media/Sound.h"
#include "foundation/bus/Message.h"
#include "foundation/data/BoostType.h"

namespace lumen {

class BoneAnimationController;
class BoosterTutorial;
class BuyBoostPanel;
class Image;
class Text;

/// The toggle that picks a boost for a level, in the play panel and on the pause screen.
class BoostScript : public Component, public IMessageHandle {
public:
    static void Describe(Description& d);

    void OnClick();
    /// Shows the boost's state a moment from now.
    void SetDisplayState();
    void Handle(const Message&) override { SetDisplayState(); }

    BoostType type = BoostType::MoveSpeed;
    /// The boost has been used up in this level, so the pause screen cannot take it back.
    bool isLocked = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Display() const;
    void IntroduceBoost();

    /// Set on the pause screen's toggles.
    bool isPauseMode = false;
    Template<BuyBoostPanel> buyPanel;
    /// Shown the first time the toggle opens with the boost unlocked.
    Template<BoosterTutorial> tutorial;
    Sprite boostDisableSprite, boostSelectSprite, boostDefaultSprite;
    Ref<BoneAnimationController> animation;
    Ref<Object> effect, icon, stock, pickedMark, emptyMark, lockMark;
    Ref<Text> stockCount;
    Sound pickClip;
};

/// Says what a boost does, or when it unlocks.
class BoostInformation : public Component {
public:
    static void Describe(Description& d);

private:
    void OnEnable() override;

    BoostType type = BoostType::MoveSpeed;
    Ref<Image> itemIcon;
    /// Locked, then unlocked.
    std::vector<Sprite> itemSprites;
    Ref<Text> description;
};

/// The button of an item that is used during play. The item's effect is the play screen's, whose handler
/// must come first on the button.
class BoostInGameScript : public Component, public IMessageHandle {
public:
    static void Describe(Description& d);

    void OnClick();
    void ShowBoostQuantity() const;
    void Handle(const Message&) override { ShowBoostQuantity(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    BoostType type = BoostType::Magic;
    Sound audioClip;
    Ref<Text> count;
    Template<BuyBoostPanel> buyPanel;
    /// Shown the first time the item can be used, with one to try.
    Template<> tutorial;
    /// Of the count's font.
    float size = 30;
};

}  // namespace lumen
