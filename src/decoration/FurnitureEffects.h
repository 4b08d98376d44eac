#pragma once

#include "engine/core/Math.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

namespace lumen {

class Image;

/// The star that flies from the counter to the furniture it pays for.
class DropItemFly : public Component {
public:
    static void Describe(Description& d);

    /// Curves to `pos` in half a second at a speed of 1, calls back and destroys its object.
    Routine IMove(Vec2 pos, float speed, Callback callback);

    static Vec2 CalculateQuadraticBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2);

    /// It is a gem for an item that is priced in gems.
    Ref<Image> picture;
};

/// Sweeps a picture over the one that it replaces, from left to right. It stands in for `picture` meanwhile.
class MovingMaskTransactionEffect : public Component {
public:
    static void Describe(Description& d);

    /// Shows the old picture, unswept.
    void Prepare(const Sprite& oldImage);
    /// These two are ignored while a wipe runs.
    void DoAnimation(Callback callback);
    void StartAnimation(const Sprite& oldImage, Callback callback);

private:
    Routine Wipe(Callback callback);

    /// The mask's last width, and what it gains each frame.
    float EndPos = 0;
    float Speed = 60;
    Ref<Image> OldImage;
    Ref<Object> RectTransformMask;
    Ref<Image> sweptImage;
    Ref<Image> picture;
    bool isDoiongAnimation = false;
};

}  // namespace lumen
