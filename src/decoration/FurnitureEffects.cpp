/*
 * Runs two short animations as routines that advance once per frame and then call back.
 * DropItemFly moves its object along a curve and destroys it at the end.
 * MovingMaskTransactionEffect widens a mask over an old picture, then restores the real one and
 * switches itself off, so it can be used again. Its Prepare has to come before DoAnimation;
 * StartAnimation does both.
 */
#include "decoration/FurnitureEffects.h"

#include "engine/Engine.h"

namespace lumen {

void DropItemFly::Describe(Description& d) {
    Component::Describe(d);
    d.Field("picture", &DropItemFly::picture);
}

Routine DropItemFly::IMove(Vec2 pos, float speed, Callback callback) {
    constexpr float widestSwing = 6, nearEnough = 1, rest = 0.05f;
    const Vec2 start = Owner().WorldPosition();
    // Bends the path to the left by a random amount. From (0, 0) to (6, 3) the control point has
    // an x between -3 and 3 and a y of 1.
    const Vec2 control(Rng().Range(-widestSwing, 0.0f) + (start.x + pos.x) / 2, (start.y + pos.y) / 3);
    // The curve stops at its end, so that a long frame cannot carry the star past its target.
    for (float t = 0; Distance(Owner().WorldPosition(), pos) > nearEnough;) {
        Owner().SetWorldPosition({CalculateQuadraticBezierPoint(t, start, control, pos), 0});
        if (t >= 1) break;
        t = Clamp01(t + DeltaTime() * speed * 2);
        co_await NextFrame();
    }
    co_await RealSeconds(rest);
    // The object is destroyed before the callback runs, so the callback must not rely on the star.
    Owner().Destroy();
    if (callback) callback();
}

Vec2 DropItemFly::CalculateQuadraticBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2) {
    // Three nested blends give the curve: t = 0 is p0, t = 1 is p2, and t = 0.5 weighs the points
    // 1/4, 1/2 and 1/4.
    return Lerp(Lerp(p0, p1, t), Lerp(p1, p2, t), t);
}

void MovingMaskTransactionEffect::Describe(Description& d) {
    Component::Describe(d);
    d.Field("EndPos", &MovingMaskTransactionEffect::EndPos);
    d.Field("Speed", &MovingMaskTransactionEffect::Speed);
    d.Field("OldImage", &MovingMaskTransactionEffect::OldImage);
    d.Field("RectTransformMask", &MovingMaskTransactionEffect::RectTransformMask);
    d.Field("sweptImage", &MovingMaskTransactionEffect::sweptImage);
    d.Field("picture", &MovingMaskTransactionEffect::picture);
}

void MovingMaskTransactionEffect::Prepare(const Sprite& oldImage) {
    OldImage->sprite = oldImage;
    // Takes the new picture from `picture`, which must therefore hold it before this call.
    sweptImage->sprite = picture->sprite;
    picture->Owner().alpha = 0;
    RectTransformMask->size.x = 0;
    Owner().SetActive(true);
}

void MovingMaskTransactionEffect::DoAnimation(Callback callback) {
    if (isDoiongAnimation) return;
    Log::Info("DoAnimation");
    StartRoutine(Wipe(std::move(callback)));
}

void MovingMaskTransactionEffect::StartAnimation(const Sprite& oldImage, Callback callback) {
    // Tested here too, since Prepare would set the mask of a running wipe back to zero.
    if (isDoiongAnimation) return;
    Prepare(oldImage);
    DoAnimation(std::move(callback));
}

Routine MovingMaskTransactionEffect::Wipe(Callback callback) {
    isDoiongAnimation = true;
    while (RectTransformMask->size.x < EndPos) {
        // Speed counts per frame, not per second, and must be above zero for the loop to end: an
        // EndPos of 600 at a Speed of 60 takes 10 frames.
        RectTransformMask->size.x += Speed;
        co_await NextFrame();
    }
    RectTransformMask->size.x = 0;
    OldImage->sprite = sweptImage->sprite = {};
    picture->Owner().alpha = 1;
    isDoiongAnimation = false;
    if (callback) callback();
    Owner().SetActive(false);
}

}  // namespace lumen
