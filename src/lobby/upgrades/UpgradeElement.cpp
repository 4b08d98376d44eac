/*
 * Runs one upgrade card from the start of its countdown to the new level. The saved time stamp is
 * what lasts: OnEnable starts RunTimer, which takes the seconds left from the stamp, counts them
 * down frame by frame in waitTime and hands over to ApplyLevel. The level and stamp are saved
 * before the card is redrawn and the change is announced. The screen above the card is then told
 * by elementID, and it also shortens waitTime when the player pays for speed.
 */
#include "lobby/upgrades/UpgradeElement.h"

#include "engine/Engine.h"
#include "engine/ui/ScrollView.h"
#include "foundation/Foundation.h"
#include "lobby/upgrades/UpgradePanelState.h"
#include "lobby/widgets/Toasts.h"
#include "services/audio/AudioController.h"
#include "services/notifications/PushNotificationController.h"

namespace lumen {
namespace {

constexpr Color lockedTint = Color::FromHex(0xd2d2d2);

// Seconds.
constexpr float blinkFades = 1;
constexpr float effectLasts = 0.75f;
constexpr float refreshDelay = 0.5f;

// A stamp of 0 ends the upgrade, so the level and the end of its countdown are set together. It
// does not save: callers set the item and its linked items first and then call SaveData once.
void SaveLevel(int id, int level) {
    DataController& data = DataController::Instance();
    data.SetItemLevel(id, level);
    data.SetItemTimeStamp(id, 0);
}

}  // namespace

void UpgradeElement::Describe(Description& d) {
    Component::Describe(d);
    d.Field("id", &UpgradeElement::id);
    d.Field("idType", &UpgradeElement::idType);
    d.Field("additionalIds", &UpgradeElement::additionalIds);
    d.Field("additionalIdTypes", &UpgradeElement::additionalIdTypes);
    d.Field("elementName", &UpgradeElement::elementName);
    d.Field("unlockText", &UpgradeElement::unlockText);
    d.Field("elementSprites", &UpgradeElement::elementSprites);
    d.Field("card", &UpgradeElement::card);
    d.Field("elementIcon", &UpgradeElement::elementIcon);
    d.Field("upgradeStars", &UpgradeElement::upgradeStars);
    d.Field("upgradeLevels", &UpgradeElement::upgradeLevels);
    d.Field("upgradingIcon", &UpgradeElement::upgradingIcon);
    d.Field("selection", &UpgradeElement::selection);
    d.Field("recommmend", &UpgradeElement::recommmend);
    d.Field("completionEffect", &UpgradeElement::completionEffect);
    d.Field("toast", &UpgradeElement::toast);
    d.Field("startClip", &UpgradeElement::startClip);
    d.Field("doneClip", &UpgradeElement::doneClip);
    d.Handler("OnClick", &UpgradeElement::OnClick);
    d.Plays({"Appear", "Disappear"});
    d.Shows({"unlock_at_level"});
}

// The id is the card's position among its siblings, so reordering the list changes which card the
// screen opens on when it asks for 0 or 1.
void UpgradeElement::OnCreate() {
    elementID = Owner().SiblingIndex();
}

// The old waitTime is dropped first, because the stamp decides what is left. An upgrade that ran
// out while the card was hidden gives 0 or less there and is applied without a countdown.
void UpgradeElement::OnEnable() {
    waitTime = 0;
    StartRoutine(RunTimer());
    InitiateElement();
}

// Hiding the selection here lets the next Select(true) see a change and play Appear again.
void UpgradeElement::OnDisable() {
    selection->SetActive(false);
}

// The frame-by-frame countdown does not follow the time spent in the background, so the rest is
// read from the stamp again. With waitTime at 0 nothing is reread, which keeps a countdown that
// was just paid off from coming back.
void UpgradeElement::OnApplicationPause(bool paused) {
    if (!paused && waitTime > 0) waitTime = Item().SecondsLeft();
}

std::vector<UpgradeItem> UpgradeElement::LinkedItems() const {
    std::vector<UpgradeItem> linked;
    // The two lists are parallel: an id without a type at the same index throws.
    for (size_t index = 0; index < additionalIds.size(); ++index)
        linked.push_back({additionalIds[index], additionalIdTypes.at(index)});
    return linked;
}

// A level needs both a picture and a price entry: 3 sprites with 5 prices give a highest level of
// 3.
int UpgradeElement::MaxLevel() const {
    return static_cast<int>(std::min(elementSprites.size(), Item().Row().upgradePrices.size()));
}

std::string UpgradeElement::GetUnlockMessage() const {
    return fmt::format("{} {}", Localize("unlock_at_level"), Item().LockedUntil() + 1);
}

Sprite UpgradeElement::SpriteAt(int level) const {
    return AtLevel(elementSprites, level);
}

void UpgradeElement::InitiateElement() {
    const bool isUnlocked = Item().IsUnlocked();
    const int level = Item().Level();
    const LevelData& current = LevelDataController::Instance().CurrentLevel();
    const int recommended =
        HotelDataController::Instance().GetMachineRecommendLevel(id, current.chapter, current.id);

    elementName->SetText(ElementName());
    unlockText->SetText(GetUnlockMessage());
    unlockText->Owner().SetActive(!isUnlocked);
    card->color = isUnlocked ? Color() : lockedTint;
    elementIcon->sprite = SpriteAt(level);
    elementIcon->Owner().SetActive(isUnlocked && waitTime <= 0);
    upgradingIcon->SetActive(waitTime > 0);
    recommmend->SetActive(isUnlocked && level < recommended);

    for (int slot = 0; slot < std::ssize(upgradeStars); ++slot)
        upgradeStars[slot]->SetActive(isUnlocked && slot < MaxLevel());
    // The old blink must stop before alpha is reset below, or it would go on fading a marker that
    // should now be solid.
    blinkTween.Stop();
    for (int slot = 0; slot < std::ssize(upgradeLevels); ++slot) {
        const Ref<Object>& marker = upgradeLevels[slot];
        if (!marker) continue;
        // Slots count from 0 and levels from 1, so slot == level is the one being earned: at level
        // 2, slots 0 and 1 are filled and slot 2 blinks.
        const bool isComing = waitTime > 0 && slot == level;
        marker->SetActive(isComing || (isUnlocked && slot < level));
        marker->alpha = 1;
        if (isComing)
            blinkTween =
                Tween::Fade(*marker, 0, blinkFades).Curve(Ease::InOutSine).Repeating(Tween::Repeat::YoYo);
    }
}

void UpgradeElement::OnClick() const {
    if (!Item().IsUnlocked()) {
        NotificationMessage::Spawn(toast, GetUnlockMessage());
    } else if (auto* screen = Owner().FindAbove<UpgradePanelState>()) {
        screen->OnClickElement(elementID);
    }
}

void UpgradeElement::Select(bool active) const {
    // Compared before the selection changes on the next line, so that selecting a card again does
    // not replay its animation.
    if (selection->IsActive() != active) Owner().Get<Animator>().Play(active ? "Appear" : "Disappear");
    selection->SetActive(active);
}

void UpgradeElement::Upgrade() {
    using Reminders = PushNotificationController;
    DataController& data = DataController::Instance();
    // The stamp must be set before RunTimer starts, since the routine ends at once for an
    // unstamped item.
    data.SetItemTimeStamp(id, Utils::UtcStamp());
    data.SaveData();

    // Any earlier reminder of this kind goes first, so the one that remains is for the upgrade
    // started last.
    Reminders::Instance().CancelNotification(Reminders::UpgradeFinished);
    Reminders::Instance().Remind(Reminders::UpgradeFinished, LocalNow().AddSeconds(Item().Duration()),
                                 Reminders::newsChannel, ElementName());
    PlaySfx(startClip);
    Send(KyxMessageType::OnUpgrade);
    StartRoutine(RunTimer());
}

Routine UpgradeElement::RunTimer() {
    if (!Item().IsStamped()) co_return;
    // Without this check Duration would index past its table and throw. Saving the unchanged level
    // clears the stamp.
    if (IsAtMaxLevel() || !Item().HasNextLevel()) {
        // The stamp was made under tables that had more levels.
        SaveLevel(id, Item().Level());
        DataController::Instance().SaveData();
        co_return;
    }
    // SecondsLeft is read once; after that waitTime is the countdown itself. The screen can lower
    // it from outside, and the loop notices on the next frame.
    for (waitTime = Item().SecondsLeft(); waitTime > 0; waitTime -= DeltaTime()) co_await NextFrame();

    ApplyLevel();
    co_await Seconds(refreshDelay);
    if (auto* screen = Owner().FindAbove<UpgradePanelState>()) screen->OnUpgradeApplied(elementID);
}

void UpgradeElement::ApplyLevel() {
    SaveLevel(id, Item().Level() + 1);
    for (const UpgradeItem& linked : LinkedItems()) {
        // Linked items are capped by this card's highest level, not by one of their own.
        if (linked.Level() < MaxLevel()) SaveLevel(linked.id, linked.Level() + 1);
    }
    DataController::Instance().SaveData();

    waitTime = 0;
    InitiateElement();
    completionEffect.Instantiate(elementIcon->Owner()).DestroyAfter(effectLasts);
    PlaySfx(doneClip);
    // Sent after the save and waitTime are up to date, because the screen's handler reads the new
    // level and redraws from both.
    Send(KyxMessageType::OnDataChange);
}

void ChooseScrollRect::OnChooseUpgradeElement(int itemId) const {
    for (const UpgradeElement* element : Owner().FindAllBelow<UpgradeElement>()) {
        if (element->Item().id == itemId) return Owner().Get<ScrollView>().Reveal(element->Owner());
    }
}

}  // namespace lumen
