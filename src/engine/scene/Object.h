#pragma once

#include <optional>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace lumen {

/// What an animator lays over an object's own values, so that clips never fight with logic or tweens.
struct Pose {
    Vec2 offset{0};
    Vec2 scale{1};
    float rotation = 0;
    /// Replaces the object's alpha when set.
    std::optional<float> alpha;
};

/// A node of a scene. Its parent owns it; others hold it through a `Ref`.
///
/// `position` is in world units, or in layout pixels below an object that has `UsePixels` (a canvas, a
/// figure). Sizes and pictures are always in pixels, so a template looks the same wherever it is put.
class Object : public Referent {
public:
    explicit Object(std::string name) : name(std::move(name)) {}

    Vec3 position{0};
    Vec2 scale{1};
    /// Degrees, counter-clockwise.
    float rotation = 0;
    /// Half a turn about the vertical axis, which mirrors this and all below it.
    bool flipped = false;
    /// Opacity of this and all below it. What cannot be seen cannot be tapped.
    float alpha = 1;
    /// When false, taps pass through this and all below it.
    bool blocksTaps = true;

    /// Pixels; along a stretched axis, what is added to the span between the anchors.
    Vec2 size{0};
    /// The point of the rectangle, from (0, 0) at the bottom left to (1, 1), that `position` places.
    Vec2 pivot{0.5f};
    /// The part of the parent's rectangle that this hangs from; without any, the parent's pivot.
    std::optional<Rect> anchors;
    Pose pose;

    std::string name;
    std::string tag;

    // Activity

    /// Runs the hooks that fall due, in hierarchy order, before it returns.
    void SetActive(bool active);
    bool IsActive() const { return isActive; }
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }

    /// Destroys this and all below it at the end of the frame.
    void Destroy();
    /// The same, after seconds of game time.
    void DestroyAfter(float seconds);
    /// Moves this out of its scene, so that it outlives every load.
    void KeepAcrossScenes();

    // Hierarchy

    /// Null for the root of a scene.
    Object* Parent() const { return parent; }
    /// Makes this the last child of `newParent`, keeping its place in the world or its own `position`.
    void SetParent(Object& newParent, bool keepWorldPosition = false);
    Object& AddChild(std::string childName);
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws when there is no such child.
    Object& Child(int index) const { return *children.at(index); }
    std::vector<Object*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// The nearest object below this with that name, or null. In "A/B", B is looked for below A.
    Object* Find(std::string_view path) const;
    /// The names from the scene down to this.
    std::string Path() const;

    /// Visits this and all below it in hierarchy order. `visit` must not change the hierarchy.
    template <class Visit>
    void ForEach(bool includeInactive, Visit&& visit) {
        if (!includeInactive && !isActiveInHierarchy) return;
        visit(*this);
        for (const auto& child : children) child->ForEach(includeInactive, visit);
    }

    // Components

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_shared<T>(std::forward<Args>(args)...)));
    }
    Component& Attach(std::shared_ptr<Component> component);
    const std::vector<std::shared_ptr<Component>>& Components() const { return components; }

    /// The first component that is a `T`, which may be an interface; or null.
    template <class T>
    T* TryGet() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    /// Throws when there is none.
    template <class T>
    T& Get() const {
        if (T* found = TryGet<T>()) return *found;
        ThrowMissing(typeid(T));
    }
    /// The nearest `T` on this or above it, or null.
    template <class T>
    T* FindAbove() const {
        T* found = TryGet<T>();
        return found || !parent ? found : parent->FindAbove<T>();
    }
    /// Every `T` on this or below it, in hierarchy order.
    template <class T>
    std::vector<T*> FindAllBelow(bool includeInactive = false) {
        std::vector<T*> all;
        ForEach(includeInactive, [&](Object& object) {
            for (const auto& component : object.components) {
                if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
            }
        });
        return all;
    }

    // Space

    /// From here down, children are positioned in pixels.
    void UsePixels();
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 world);
    /// The rectangle around the pivot, in pixels, with stretching worked in.
    Rect LocalRect() const { return LocalRect(anchors && parent ? parent->LocalRect() : Rect()); }
    Rect LocalRect(const Rect& parentRect) const;
    /// From this object's space to its parent's, and to the world's; all three count in world units.
    Affine ToParent(const Rect& parentRect) const;
    Affine ToWorld() const;
    /// A point of the world in this object's pixels.
    Vec2 ToLocalPixels(Vec2 world) const { return ToWorld().Inverse() * world * pixelsPerUnit; }
    float ShownAlpha() const { return pose.alpha.value_or(alpha); }

private:
    friend class Loading;
    friend class Stage;
    friend class World;

    Object& Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Detach();
    void Refresh();
    void RefreshFlags();
    void RunDueHooks();
    void ExpireAll();
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::shared_ptr<Component>> components;
    bool isActive = true;
    bool isActiveInHierarchy = false;
    /// Only the root of a loaded scene is active without a parent.
    bool isSceneRoot = false;
    bool isBeingDestroyed = false;
    bool usesPixels = false;
    bool isPlacedInPixels = false;
};

}  // namespace lumen
