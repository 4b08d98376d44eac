/*
 * Animates the resource counters, the level bar and the props that fly to their icons, without
 * changing any balance. Most effects launch props through Scatter, and those with a number to move
 * also start it through Count. RefreshCounters puts the balances DataController holds back on the
 * labels, on enabling and on each message handled. The bar runs on two flags: isFilling marks a
 * fill under way, and isBarStale remembers a redraw asked for meanwhile, which the end of the fill
 * then carries out.
 */
#include "lobby/mainmenu/LobbyEffect.h"

#include <cmath>

#include "decoration/DecoController.h"
#include "decoration/NotepadPanel.h"
#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "lobby/widgets/CountingText.h"
#include "services/audio/AudioController.h"

namespace lumen {
namespace {

/// One move of the first prop of a burst, and how much longer each later prop takes over it.
struct Leg {
    // Prop 0 takes the bare seconds. With 0.5 and a stagger of 0.06, prop 4 takes 0.74, so props
    // that start together land one after another.
    float SecondsOf(int prop) const { return seconds + stagger * static_cast<float>(prop); }

    float seconds;
    float stagger;
    Ease ease;
};

// A coin burst has exactly this many props and a gem burst at most this many, while hearts and
// stars get one prop per unit.
constexpr int mostProps = 5;
constexpr int unlimitedHeartProps = 10;
// Applies to x and y separately, so props spread over a square of side 3, not a circle.
constexpr float scatterReach = 1.5f;
constexpr float sparkleLasts = 2;

// Wraps at a full bar: 17 passed levels give 7, and 20 give 0, so this never returns 10.
int LevelsOnBar() {
    return LevelDataController::Instance().GetCurrentTotalPassedLevel() % LobbyEffect::levelsPerBar;
}

// The cast comes before the division, which would otherwise be cut to 0 for every count below 10.
float FillOf(int levels) {
    return static_cast<float>(levels) / LobbyEffect::levelsPerBar;
}

Vec3 InFrontOf(Vec3 point, float depth) {
    return point - Vec3(0, 0, depth);
}

}  // namespace

/// Props scatter around a point, and then fly to their target.
struct LobbyEffect::Burst {
    Template<> prop;
    Ref<Object> target;
    Sound arrivalClip;
    bool sparkles = true;
    // A burst that names no legs of its own keeps these, as those of coins, gems and hearts do.
    Leg out{0.5f, 0.06f, Ease::OutQuint};
    Leg home{0.5f, 0.06f, Ease::InOutQuad};
};

void LobbyEffect::Describe(Description& d) {
    Component::Describe(d);
    d.Field("heartCount", &LobbyEffect::heartCount);
    d.Field("coinCount", &LobbyEffect::coinCount);
    d.Field("gemCount", &LobbyEffect::gemCount);
    // A screen may lack this label, hence the null test in RefreshCounters.
    d.Optional("starCount", &LobbyEffect::starCount);
    d.Field("progressNumber", &LobbyEffect::progressNumber);
    d.Field("coinIcon", &LobbyEffect::coinIcon);
    d.Field("heartIcon", &LobbyEffect::heartIcon);
    d.Field("gemIcon", &LobbyEffect::gemIcon);
    d.Field("notebookIcon", &LobbyEffect::notebookIcon);
    d.Field("progressBox1", &LobbyEffect::progressBox1);
    d.Field("progressBox2", &LobbyEffect::progressBox2);
    d.Field("coinProp", &LobbyEffect::coinProp);
    d.Field("gemProp", &LobbyEffect::gemProp);
    d.Field("heartProp", &LobbyEffect::heartProp);
    d.Field("heartUnlimitedProp", &LobbyEffect::heartUnlimitedProp);
    d.Field("starProp", &LobbyEffect::starProp);
    d.Field("boxProp", &LobbyEffect::boxProp);
    d.Field("coinAddEffect", &LobbyEffect::coinAddEffect);
    d.Field("progressBar", &LobbyEffect::progressBar);
    d.Field("halfBox", &LobbyEffect::halfBox);
    d.Field("fullbox", &LobbyEffect::fullbox);
    d.Field("boxSprite", &LobbyEffect::boxSprite);
    d.Field("rewardClip", &LobbyEffect::rewardClip);
    d.Field("increaseResourceClip", &LobbyEffect::increaseResourceClip);
    d.Field("gemClip", &LobbyEffect::gemClip);
    d.Field("heartClip", &LobbyEffect::heartClip);
    d.Field("starClip", &LobbyEffect::starClip);
}

LobbyEffect* LobbyEffect::Find() {
    return FindFirst<LobbyEffect>();
}

void LobbyEffect::OnEnable() {
    // Changes made while this was disabled sent it no message, so the labels are brought up to
    // date here.
    RefreshCounters();
    Subscribe(this, KyxMessageType::OnDataChange);
    InitProgressBar();
}

void LobbyEffect::OnDisable() {
    Unsubscribe(this);
}

void LobbyEffect::Handle(const Message&) {
    RefreshCounters();
    DecoController::Instance().NotepadPanel->CheckNotificationNotepad();
}

void LobbyEffect::RefreshCounters() const {
    const DataController& data = DataController::Instance();
    heartCount->Show(data.Heart());
    coinCount->Show(data.Coin());
    gemCount->Show(data.Gem());
    if (starCount) starCount->SetText(data.GetCurrentStar());
}

void LobbyEffect::InitProgressBar() {
    // During a fill the call only leaves a note, and the end of the fill calls again. Any other
    // call clears the note.
    isBarStale = isFilling;
    if (isFilling) return;
    const int levels = LevelsOnBar();
    progressBar->fillAmount = FillOf(levels);
    // Sprite 0 stands for 0 to 4 levels and sprite 1 for 5 to 9. The list needs three entries,
    // because at throws on a missing one.
    halfBox->sprite = boxSprite.at(levels < levelsPerBox ? 0 : 1);
    fullbox->sprite = boxSprite.at(2);
    ShowProgressNumber();
}

void LobbyEffect::ShowProgressNumber() const {
    progressNumber->SetText(fmt::format("{}/{}", LevelsOnBar(), levelsPerBar));
}

void LobbyEffect::SpawnBoxPropEffect(const Object& spawnPos) {
    constexpr float flight = 1, filling = 0.5f;
    Object& box = boxProp.InstantiateAt(spawnPos.WorldPosition());
    Tween::MoveInWorld(box, progressBar->Owner().WorldPosition(), flight).Curve(Ease::InOutQuad);
    box.DestroyAfter(flight);

    // Counts on from what the bar shows: a fill of 0.7 gives 7 + 1 = 8, and rounding keeps a float
    // just under 7 from being cut to 6. From 0.9 it gives 10, a full bar, which LevelsOnBar would
    // wrap to 0.
    const int levels = static_cast<int>(std::lround(progressBar->fillAmount * levelsPerBar)) + 1;
    // Set before the flight and not at the fill, so that a redraw asked for while the box is in
    // the air waits too.
    isFilling = true;
    Tween::Value(*this, FillOf(levels - 1), FillOf(levels), filling,
                 [this](float fill) { progressBar->fillAmount = fill; })
        .Delay(flight)
        .OnComplete([this, levels] {
            // Must fall first, because InitProgressBar only leaves a note while it is set.
            isFilling = false;
            CheckAndSpawnBoxGainEffect(levels);
            if (isBarStale) InitProgressBar();
        });
}

// Expects the unwrapped count: 5 sparks at the first box, 10 at the second, and other counts do
// nothing.
void LobbyEffect::CheckAndSpawnBoxGainEffect(int levelsShown) const {
    if (levelsShown % levelsPerBox != 0) return;
    const Object& box = levelsShown == levelsPerBox ? *progressBox1 : *progressBox2;
    coinAddEffect.InstantiateAt(box.WorldPosition()).DestroyAfter(1);
}

// The number changes at the peak of the swelling. Until then the old text stays, so the caller
// sets the starting number. The callback holds levelText by reference.
void LobbyEffect::IncreaseLevel(Text& levelText, int nextLevel) {
    constexpr float swollen = 1.25f, swelling = 0.25f, settling = 0.15f;
    Tween::Scale(levelText.Owner(), swollen, swelling)
        .Curve(Ease::OutQuad)
        .OnComplete([&levelText, nextLevel] {
            levelText.SetText(nextLevel);
            Tween::Scale(levelText.Owner(), 1, settling);
        });
}

// totalCoin is used as the gain, not as the new balance: with 100 coins held, 50 counts from 100
// to 150.
void LobbyEffect::IncreaseCoinEffect(Vec3 point, int totalCoin) {
    PlaySfx(rewardClip);
    Scatter(point, mostProps, {coinProp, coinIcon, increaseResourceClip});
    Count(*coinCount, DataController::Instance().Coin(), totalCoin);
}

void LobbyEffect::IncreaseGemEffect(Vec3 point, int amount) {
    Scatter(point, std::min(amount, mostProps), {gemProp, gemIcon, gemClip});
    Count(*gemCount, DataController::Instance().Gem(), amount);
}

void LobbyEffect::IncreaseHeartEffect(Vec3 point, int amount) {
    const int hearts = DataController::Instance().Heart();
    Scatter(point, amount, {heartProp, heartIcon, heartClip});
    // The number stops at MAX_ENERGY although every prop flies: two hearts short of it, an amount
    // of 3 sends three props and counts up by 2.
    Count(*heartCount, hearts, std::min(amount, DataController::MAX_ENERGY - hearts));
}

void LobbyEffect::UnlimitedHeartEffect(Vec3 point) {
    // Without a stagger on the way out, all ten props spread together in 0.25 seconds. They then
    // land between 0.25 and 0.79 seconds later.
    Scatter(point, unlimitedHeartProps,
            {.prop = heartUnlimitedProp,
             .target = heartIcon,
             .arrivalClip = heartClip,
             .out = {0.25f, 0, Ease::InQuad},
             .home = {0.25f, 0.06f, Ease::InQuad}});
}

void LobbyEffect::IncreaseStarEffect(Vec3 point, int amount) {
    Scatter(point, amount,
            {.prop = starProp,
             .target = notebookIcon,
             .arrivalClip = starClip,
             .sparkles = false,
             .home = {1, 0.06f, Ease::InOutQuad}});
}

// Takes the price as a positive number and negates it, so 30 counts down by 30.
void LobbyEffect::DecreaseCoinEffect(int amount) {
    Count(*coinCount, DataController::Instance().Coin(), -amount);
}

void LobbyEffect::DecreaseGemEffect(int amount) {
    Count(*gemCount, DataController::Instance().Gem(), -amount);
}

void LobbyEffect::Count(CountingText& counter, int from, int change) {
    // The sum is made in double, where adding two ints cannot overflow.
    const int to = Utils::ToInt(static_cast<double>(from) + change);
    // The callback reads the balances afresh, so the labels follow what is held and not the change
    // passed in.
    counter.Count(from, to, Guard([this] { RefreshCounters(); }));
}

// In real time, as the counters count: a tutorial that stops the game meanwhile leaves no prop in the air.
void LobbyEffect::Scatter(Vec3 point, int count, const Burst& burst) const {
    for (int i = 0; i < count; ++i) {
        Object& prop = burst.prop.InstantiateAt(InFrontOf(point, 0.1f));
        const Vec3 offset{Rng().Range(-scatterReach, scatterReach), Rng().Range(-scatterReach, scatterReach),
                          0};
        // The sparks go on the screen's canvas, whose particles run in real time.
        const auto arrive = [&prop, burst, sparkle = coinAddEffect, screen = Ref<Object>(Owner())] {
            // The callbacks hold burst by copy, because the caller's temporary is gone long before
            // a prop lands. If the screen has gone, the prop lands without sparks.
            if (burst.sparkles && screen) {
                Object& sparks = sparkle.InstantiateAt(InFrontOf(prop.WorldPosition(), 0.01f), screen.Get());
                Tween::Call(sparks, sparkleLasts, [&sparks] { sparks.Destroy(); });
            }
            PlaySfx(burst.arrivalClip);
            prop.Destroy();
        };
        // The target is looked at only now, because its menu may have been sliding in.
        const auto flyHome = [&prop, burst, arrive, i] {
            // With its target gone, the prop vanishes where it is, without sound or sparks.
            if (!burst.target) return prop.Destroy();
            Tween::MoveInWorld(prop, burst.target->WorldPosition(), burst.home.SecondsOf(i))
                .Curve(burst.home.ease)
                .InRealTime()
                .OnComplete(arrive);
        };
        // The three steps are chained by completion: out, home, arrive. With the default legs the
        // first prop lands after 1 second and the fifth after 1.48.
        Tween::MoveInWorld(prop, prop.WorldPosition() + offset, burst.out.SecondsOf(i))
            .Curve(burst.out.ease)
            .InRealTime()
            .OnComplete(flyHome);
    }
}

}  // namespace lumen
