#pragma once

#include "engine/scene/Object.h"

namespace lumen {

/// An upright box. When one that is not a trigger meets or leaves one that is, at a fixed step, the
/// components of both objects are told.
class Collider : public Component {
public:
    static void Describe(Description& d);

    Rect Bounds() const;

    /// In world units, around the object's position.
    Vec2 size{0.5f};
    Vec2 offset{0};
    bool isTrigger = false;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The enabled colliders, and which of them touch.
class Contacts {
public:
    void Detect();

private:
    friend class Collider;
    using Pair = std::pair<Ref<Collider>, Ref<Collider>>;

    static void Tell(const Pair& pair, void (Component::*hook)(Collider&));

    std::vector<Collider*> colliders;
    std::vector<Pair> touching;
};

}  // namespace lumen
