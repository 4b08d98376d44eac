// What a guest shows when it pays or is pleased.

#include "engine/Engine.h"
#include "level/guests/CustomerController.h"
#include "level/loop/Effects.h"
#include "level/screens/PlayState.h"
#include "level/stations/MachineBase.h"

namespace lumen {

namespace {

constexpr float effectSeconds = 2;
constexpr Vec3 coinNumberOffset{0.5f, 1, -0.1f};
constexpr Vec3 flightStartOffset{0.5f, 2.25f, 0};
constexpr float flightSeconds = 0.5f;

bool IsObjective(Objective kind) {
    return GameController::Instance().currentLevel->objectiveId == static_cast<int>(kind);
}

}  // namespace

void CustomerController::UpdateHappyStatus(bool status) {
    const bool shouldShow = status && IsObjective(Objective::HappyGuests);
    // Callers may repeat a status freely, as only a change of what is shown starts an animation.
    if (std::exchange(isMarkedHappy, shouldShow) == shouldShow) return;

    Object& mark = *happyStatus;
    // A hide still under way would otherwise switch the mark off after it has been shown again.
    happyMarkEnd.Stop();
    if (shouldShow) {
        mark.SetActive(true);
        Bounce(mark, Vec2(1), 1.25f);
    } else {
        Tween::Scale(mark, 1.15f, 0.1f);
        // Starts when the swelling of 0.1 seconds is over, so the mark is gone after 0.25 seconds
        // in all.
        happyMarkEnd =
            Tween::Scale(mark, 0.0f, 0.15f).Delay(0.1f).OnComplete([&mark] { mark.SetActive(false); });
    }
}

// The earnings grow at once and by the full amount; the effects after it are only for show and may
// be missing without changing the score.
void CustomerController::Pay(int amount) {
    GameController::Instance().coinGain += amount;
    SpawnCoinEffect(amount);
}

void CustomerController::SpawnCoinEffect(int amount) {
    SpawnEffect(coinEffect, Position(), effectSeconds);
    SpawnCoinNumber(amount);
    SpawnTargetProp(Objective::Coins);
}

void CustomerController::SpawnHappyEffect() const {
    SpawnEffect(happyEffect, Position(), effectSeconds);
    SpawnTargetProp(Objective::HappyGuests);
}

void CustomerController::SpawnLikeEffect() const {
    SpawnEffect(likeEffect, Position(), effectSeconds);
    SpawnTargetProp(Objective::Likes);
}

// Flies no icon itself, unlike the other effects, so StopWaiting calls SpawnTargetProp for the
// like.
void CustomerController::SpawnThankEffect() const {
    SpawnEffect(thankEffect, Position(), effectSeconds);
}

void CustomerController::SpawnCoinNumber(int amount) {
    constexpr float shownSeconds = 0.5f;
    Object& display = *coinTextObj->Owner().Parent();
    coinTextObj->SetText(amount);
    // Has to precede the tween, whose goal is worked out from the position set here.
    display.SetWorldPosition(Position() + coinNumberOffset);
    display.SetActive(true);
    Tween::Move(display, Vec2(display.position) + Vec2(0, pixelsPerUnit * shownSeconds), shownSeconds)
        .OnComplete([&display] { display.SetActive(false); });
}

void CustomerController::UpdateCoinLook() const {
    const bool isBoosted = MachineBase::CoinMultiplier() > 1;
    coinBoost->SetActive(isBoosted);
    coinTextObj->color = isBoosted ? coinTextMatBoost : coinTextMatNormal;
}

// The flight belongs to the icon, so that it lands whatever becomes of the guest or the level.
void CustomerController::SpawnTargetProp(Objective kind) const {
    // The HUD is only searched for when the level has this objective. Without either one there is
    // no goal to fly to.
    const PlayState* hud = IsObjective(kind) ? FindFirst<PlayState>() : nullptr;
    if (!hud) return;
    const Ref<Object> goal = hud->targetIcon;

    const Vec3 from = Position() + flightStartOffset;
    const Vec3 to = goal->WorldPosition();
    // targetProps needs an entry at the objective's own number, or at() throws.
    Object& icon = targetProps.at(static_cast<size_t>(kind)).InstantiateAt(from);
    const auto fly = [&icon, from, to](float t) {
        // Squaring t for x but not for y bends the path: at t = 0.5 the icon has risen half the
        // way but gone only a quarter of it sideways.
        icon.SetWorldPosition({Lerp(from.x, to.x, t * t), Lerp(from.y, to.y, t), to.z});
    };
    // The click effect is copied into the callback, as the guest may be destroyed before the icon
    // lands. The goal is held as a Ref and tested for the same reason.
    Tween::Value(icon, 0, 1, flightSeconds, fly).OnComplete([&icon, goal, to, click = clickEffect] {
        icon.Destroy();
        SpawnEffect(click, to, 1);
        if (goal) goal->Get<Animator>().PlayFrom("Shake");
    });
}

}  // namespace lumen
