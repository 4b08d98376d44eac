#pragma once

#include "engine/content/Template.h"
#include "engine/media/Sound.h"
#include "engine/scene/StateMachine.h"

namespace lumen {

class CustomerController;
class Image;
class Text;

/// The screen during play: the clock, the guests to come, the objective's bar, and what the two items do.
class PlayState : public State {
public:
    static void Describe(Description& d);

    void OnClickPause() const;
    /// These two need the item in stock, and use none up.
    void OnClickMagicBtn() const;
    void OnClickCandyBtn() const;

    /// As "1:05"; never negative.
    static std::string ClockText(float seconds);

    /// Where the guests' rewards fly to.
    Ref<Object> targetIcon;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void Refresh();
    void Cheer(CustomerController& guest) const;
    static void SpawnItemProp(const Template<>& prop, Vec3 position);

    /// Its width is the objective's progress.
    Ref<Object> mask;
    Ref<Object> progress, progressFull;
    Ref<Object> handSlots;
    Template<> candyProp, hatProp;
    Ref<Object> clockHand;
    Ref<Image> clockForeground;
    Ref<Text> timeCountDown, customerCountDown, objectiveProgress, objective;
    Sound objtiveCompletedClip, useItemClip;

    float targetMaskWidth = 0;
    float originMaskWidth = 0;
    /// The game time of the last refresh.
    double timeStamp = 0;
    bool isPlaying = false;
};

}  // namespace lumen
