/*
 * Two controllers pass animation requests on to the Figure on their own object, which they look up
 * on each call. Both note the name of the animation they started and the game time at which it
 * began.
 */
#include "foundation/widgets/AnimationControllers.h"

#include "engine/Engine.h"

namespace lumen {

Figure& RigAnimationController::Rig() const {
    return Owner().Get<Figure>();
}

void RigAnimationController::PlayAnimation(const std::string& anim) {
    Rig().PlayFrom(anim);
    currentAnim = anim;
    animTimeStamp = GameTime();
}

void RigAnimationController::SetMachineSkin(const std::string& skinName) {
    Rig().SetSkin(skinName);
}

void RigAnimationController::Pause() {
    // Pausing switches the whole figure off, while BoneAnimationController keeps it on and sets
    // its speed to 0.
    Rig().SetEnabled(false);
}

void RigAnimationController::Resume() {
    Rig().SetEnabled(true);
}

void BoneAnimationController::Describe(Description& d) {
    Component::Describe(d);
    d.Field("originTimeScale", &BoneAnimationController::originTimeScale);
}

Figure& BoneAnimationController::Skeleton() const {
    return Owner().Get<Figure>();
}

void BoneAnimationController::PlayAnimation(const std::string& anim, bool isLoop, float timeScale) {
    Skeleton().SetAnimation(anim, isLoop, timeScale);
    currentAnim = anim;
    animDuration = Skeleton().LengthOf(anim);
    animTimeStamp = GameTime();
}

// Only queues: currentAnim, animDuration and animTimeStamp go on describing the last
// PlayAnimation.
void BoneAnimationController::AddAnimation(const std::string& anim, bool isLoop, float delay) {
    Skeleton().AddAnimation(anim, isLoop, delay);
}

void BoneAnimationController::SetMachineSkin(const std::string& skinName) {
    Skeleton().SetSkin(skinName);
}

void BoneAnimationController::Pause() {
    Skeleton().speed = 0;
}

void BoneAnimationController::Resume() {
    // Returns to the configured speed, not to whatever speed the figure had before Pause.
    Skeleton().speed = originTimeScale;
}

}  // namespace lumen
