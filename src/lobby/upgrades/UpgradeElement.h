#pragma once

#include "engine/content/Template.h"
#include "engine/draw/Sprite.h"
#include "engine/media/Sound.h"
#include "engine/time/Tween.h"
#include "lobby/upgrades/UpgradeItem.h"

namespace lumen {

class Image;
class NotificationMessage;
class Text;

/// One card of a hotel's upgrade list. While it is shown it counts its running upgrade down, and applies
/// the new level at the end.
class UpgradeElement : public Component {
public:
    static void Describe(Description& d);

    /// Brings the card up to date with the save and the current level.
    void InitiateElement();
    void OnClick() const;
    void Select(bool active) const;
    /// Starts the upgrade, which the caller has paid for.
    void Upgrade();

    UpgradeItem Item() const { return {id, idType}; }
    /// These rise by a level whenever this item does.
    std::vector<UpgradeItem> LinkedItems() const;
    int MaxLevel() const;
    bool IsAtMaxLevel() const { return Item().Level() >= MaxLevel(); }
    /// Whether an upgrade could be started now.
    bool IsReady() const { return Item().IsUnlocked() && !IsAtMaxLevel() && !Item().IsStamped(); }
    std::string ElementName() const { return Item().Name(); }
    std::string GetUnlockMessage() const;
    /// A level beyond the pictures gets the nearest.
    Sprite SpriteAt(int level) const;

    /// Its place in the list, by which the screen addresses it.
    int elementID = 0;
    /// Seconds left of the running upgrade; with 0 or less, none runs.
    float waitTime = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    Routine RunTimer();
    void ApplyLevel();

    int id = 0;
    IdType idType = IdType::Machine;
    std::vector<int> additionalIds;
    std::vector<IdType> additionalIdTypes;

    Ref<Text> elementName, unlockText;
    /// By level.
    std::vector<Sprite> elementSprites;
    Ref<Image> card, elementIcon;
    /// A slot for each level, and the marker that fills it.
    std::vector<Ref<Object>> upgradeStars, upgradeLevels;
    Ref<Object> upgradingIcon, selection, recommmend;
    Template<> completionEffect;
    Template<NotificationMessage> toast;
    Sound startClip, doneClip;
    Tween blinkTween;
};

/// Scrolls an upgrade list.
class ChooseScrollRect : public Component {
public:
    /// Brings the item with that id into view, if the list has it.
    void OnChooseUpgradeElement(int itemId) const;
};

}  // namespace lumen
