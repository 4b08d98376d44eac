/*
 * Lets the player pick boosts for a level, read about them, and use items during play. Picks live
 * in the boosts list of LevelDataController, while stock and tutorial markers live in the save
 * behind DataController, so the components here hold hardly any state of their own. The toggle and
 * the in-play button redraw on OnDataChange, which they listen to only while enabled. An empty
 * stock turns a click into an offer to buy.
 */
#include "level/boosts/BoostScript.h"

#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "foundation/widgets/AnimationControllers.h"
#include "level/boosts/BuyBoostPanel.h"
#include "lobby/tutorials/TutorialProxies.h"
#include "services/audio/AudioController.h"

namespace lumen {
namespace {

constexpr float displayDelay = 0.1f;
constexpr int largestShownStock = 99;

bool IsUnlocked(BoostType type) {
    return BoostDataController::Instance().IsBoostUnlocked(type);
}

/// The boost's number is the marker of its tutorial, which is shown the first time the boost can be used.
bool IsFirstChance(BoostType type) {
    DataController& data = DataController::Instance();
    // The lock is checked first, so that a boost still locked does not use up its marker.
    // AddMarker then has to report a new marker, which makes later calls return false.
    if (!IsUnlocked(type) || !data.Data().AddMarker(IdOf(type))) return false;
    // Stored at once, or the tutorial could come again after a restart.
    data.SaveData();
    return true;
}

int StockOf(BoostType type) {
    return DataController::Instance().GetCollectibleQuantity(type);
}

}  // namespace

void BoostScript::Describe(Description& d) {
    Component::Describe(d);
    d.Field("type", &BoostScript::type);
    d.Field("isPauseMode", &BoostScript::isPauseMode);
    d.Field("buyPanel", &BoostScript::buyPanel);
    d.Optional("tutorial", &BoostScript::tutorial);
    d.Field("boostDisableSprite", &BoostScript::boostDisableSprite);
    d.Field("boostSelectSprite", &BoostScript::boostSelectSprite);
    d.Field("boostDefaultSprite", &BoostScript::boostDefaultSprite);
    d.Field("animation", &BoostScript::animation);
    d.Field("effect", &BoostScript::effect);
    d.Field("icon", &BoostScript::icon);
    d.Field("stock", &BoostScript::stock);
    d.Field("stockCount", &BoostScript::stockCount);
    d.Field("pickedMark", &BoostScript::pickedMark);
    d.Field("emptyMark", &BoostScript::emptyMark);
    d.Field("lockMark", &BoostScript::lockMark);
    d.Field("pickClip", &BoostScript::pickClip);
    d.Handler("OnClick", &BoostScript::OnClick);
}

void BoostScript::OnEnable() {
    Subscribe(this, KyxMessageType::OnDataChange);
    // A boost that is already picked when the toggle opens counts as locked. This matters only in
    // pause mode, where OnClick then ignores the toggle.
    if (LevelDataController::Instance().HasBoost(type)) isLocked = true;
    // Also at once, or the toggle would open with the face it had last.
    Display();
    SetDisplayState();
    IntroduceBoost();
}

void BoostScript::IntroduceBoost() {
    // The template is tested first: a toggle without a tutorial must not use up the marker, which
    // would keep the tutorial from showing elsewhere.
    if (tutorial && IsFirstChance(type)) tutorial.Instantiate().booster = *this;
}

void BoostScript::OnDisable() {
    Unsubscribe(this);
}

void BoostScript::OnClick() {
    // On the pause screen a boost picked since the toggle opened can still be taken back, since a
    // click does not set isLocked.
    if (!IsUnlocked(type) || (isPauseMode && isLocked)) return;
    LevelDataController& levels = LevelDataController::Instance();
    // Picking and taking back change only the list; the stock is not touched here.
    if (levels.HasBoost(type)) {
        std::erase(levels.boosts, type);
    } else if (StockOf(type) < 1) {
        buyPanel.Instantiate().Init(type, {});
    } else {
        levels.boosts.push_back(type);
        PlaySfx(pickClip);
    }
    SetDisplayState();
}

void BoostScript::SetDisplayState() {
    Tween::Call(*this, displayDelay, [this] { Display(); });
}

// Shows exactly one of four states: locked, picked, in stock or empty. An unlocked boost with 3 in
// stock that is not picked gets the default sprite and the count 3; with 0 it gets the empty mark
// in place of the count.
void BoostScript::Display() const {
    const bool isUnlocked = IsUnlocked(type);
    const bool isPicked = isUnlocked && LevelDataController::Instance().HasBoost(type);
    const bool isInStock = StockOf(type) > 0;
    Owner().Get<Image>().sprite = isPicked     ? boostSelectSprite
                                  : isUnlocked ? boostDefaultSprite
                                               : boostDisableSprite;
    icon->SetActive(isUnlocked);
    effect->SetActive(isPicked);
    stockCount->SetText(StockOf(type));
    stock->SetActive(isUnlocked && !isPicked && isInStock);
    emptyMark->SetActive(isUnlocked && !isPicked && !isInStock);
    pickedMark->SetActive(isPicked);
    lockMark->SetActive(!isUnlocked);
    if (!isUnlocked) return;
    animation->PlayAnimation(isPicked ? "on" : "off", false);
    // Queued behind the switching animation. The idle loops for a picked or stocked boost, and
    // plays just once for an empty one.
    animation->AddAnimation(isPicked ? "idle_on" : "idle_off", isPicked || isInStock, 0);
}

void BoostInformation::Describe(Description& d) {
    Component::Describe(d);
    d.Field("type", &BoostInformation::type);
    d.Field("itemIcon", &BoostInformation::itemIcon);
    d.Field("itemSprites", &BoostInformation::itemSprites);
    d.Field("description", &BoostInformation::description);
}

void BoostInformation::OnEnable() {
    const bool isUnlocked = IsUnlocked(type);
    // Needs both sprites in the list, the locked one at 0 and the unlocked one at 1.
    itemIcon->sprite = itemSprites.at(isUnlocked ? 1 : 0);
    description->SetText(isUnlocked ? Localize(fmt::format("boost_{}", IdOf(type)), "description")
                                    : BoostDataController::Instance().GetBoostUnlockMessage(type));
}

void BoostInGameScript::Describe(Description& d) {
    Component::Describe(d);
    d.Field("type", &BoostInGameScript::type);
    d.Field("audioClip", &BoostInGameScript::audioClip);
    d.Field("count", &BoostInGameScript::count);
    d.Field("buyPanel", &BoostInGameScript::buyPanel);
    d.Field("tutorial", &BoostInGameScript::tutorial);
    d.Field("size", &BoostInGameScript::size);
    d.Handler("OnClick", &BoostInGameScript::OnClick);
}

void BoostInGameScript::OnEnable() {
    // Leaves before subscribing and before the tutorial check, so a locked item neither listens
    // for changes nor uses up its marker.
    if (!IsUnlocked(type)) return Owner().SetActive(false);
    Subscribe(this, KyxMessageType::OnDataChange);
    ShowBoostQuantity();
    if (tutorial && IsFirstChance(type)) tutorial.Instantiate();
}

void BoostInGameScript::OnDisable() {
    Unsubscribe(this);
}

void BoostInGameScript::ShowBoostQuantity() const {
    const int held = StockOf(type);
    // The plus sign that stands for an empty stock is drawn at twice the size: 60 with the default
    // of 30. A stock of 99 is shown as it is, and 100 as "99+".
    count->fontSize = held > 0 ? size : 2 * size;
    count->SetText(held <= 0                  ? "+"
                   : held > largestShownStock ? fmt::format("{}+", largestShownStock)
                                              : std::to_string(held));
}

void BoostInGameScript::OnClick() {
    DataController& save = DataController::Instance();
    if (StockOf(type) <= 0) {
        // Game time stands still while the player decides; the callback handed to the panel is
        // what sets it going again.
        buyPanel.Instantiate().Init(type, [] { SetTimeScale(1); });
        SetTimeScale(0);
    } else {
        save.UseCollectible(type, 1);
        // Updates the number right here, without relying on a message to do it.
        ShowBoostQuantity();
        PlaySfx(audioClip);
    }
    save.SaveData();
}

}  // namespace lumen
