#pragma once

#include "engine/content/Template.h"
#include "engine/draw/Sprite.h"
#include "engine/media/Sound.h"
#include "engine/time/Tween.h"
#include "foundation/bus/Message.h"

namespace lumen {

class CountingText;
class Image;
class Text;

/// A screen's counters and its bar of ten passed levels, and the props that fly to them.
///
/// The effects only animate, and count from the amount held when they are called: call one first, and then
/// change the amount. Points are in the world.
class LobbyEffect : public Component, public IMessageHandle {
public:
    /// The bar holds this many levels, with a box at its middle and one at its end.
    static constexpr int levelsPerBar = 10;
    static constexpr int levelsPerBox = 5;

    static void Describe(Description& d);
    /// That of the screen which is showing, or null.
    static LobbyEffect* Find();

    void Handle(const Message& message) override;

    /// Shows how many levels are passed; while the bar is being filled, once that is over.
    void InitProgressBar();
    void ShowProgressNumber() const;
    /// Flies a box to the bar, which then fills by one level.
    void SpawnBoxPropEffect(const Object& spawnPos);
    static void IncreaseLevel(Text& levelText, int nextLevel);

    void IncreaseCoinEffect(Vec3 point, int totalCoin);
    void IncreaseGemEffect(Vec3 point, int amount);
    void IncreaseHeartEffect(Vec3 point, int amount);
    void UnlimitedHeartEffect(Vec3 point);
    void IncreaseStarEffect(Vec3 point, int amount);
    void DecreaseCoinEffect(int amount);
    void DecreaseGemEffect(int amount);

private:
    struct Burst;

    void OnEnable() override;
    void OnDisable() override;
    void RefreshCounters() const;
    void Count(CountingText& counter, int from, int change);
    void Scatter(Vec3 point, int count, const Burst& burst) const;
    void CheckAndSpawnBoxGainEffect(int levelsShown) const;

    Ref<CountingText> heartCount, coinCount, gemCount;
    Ref<Text> starCount, progressNumber;
    Ref<Object> coinIcon, heartIcon, gemIcon, notebookIcon;
    Ref<Object> progressBox1, progressBox2;
    Template<> coinProp, gemProp, heartProp, heartUnlimitedProp, starProp, boxProp, coinAddEffect;
    Ref<Image> progressBar, halfBox, fullbox;
    /// The half box before and after it is reached, and the full box.
    std::vector<Sprite> boxSprite;
    Sound rewardClip, increaseResourceClip, gemClip, heartClip, starClip;

    bool isFilling = false;
    bool isBarStale = false;
};

}  // namespace lumen
