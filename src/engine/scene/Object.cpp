/*
 * Keeps the object tree, works out which objects are active, and turns local placement into world
 * space. A change of activity or parent first recomputes the cached flags of the whole branch and
 * then runs the hooks that fall due. Ownership moves through `Detach` and `Adopt`, while
 * destruction is only requested here and carried out by the world.
 */
#include "engine/scene/Object.h"

#include <algorithm>
#include <deque>

#include <fmt/core.h>

#include "engine/Application.h"
#include "engine/scene/World.h"
#include "engine/time/Tween.h"

namespace lumen {

void Object::SetActive(bool active) {
    if (std::exchange(isActive, active) != active) Refresh();
}

void Object::Destroy() {
    Use<World>().Doom(*this);
}

void Object::DestroyAfter(float seconds) {
    Tween::Value(*this, 0, 1, seconds, [](float) {}).OnComplete([this] { Destroy(); });
}

void Object::KeepAcrossScenes() {
    Object& keep = Use<World>().PersistentRoot();
    if (parent != &keep) SetParent(keep, true);
}

// The whole branch is marked first, so a hook already sees the objects below it as active.
void Object::Refresh() {
    RefreshFlags();
    RunDueHooks();
}

void Object::RefreshFlags() {
    // Reads the parent's cached flag, so parents must be refreshed before their children. An
    // object with no parent is active only as a scene root.
    const bool active = isActive && !isBeingDestroyed && (parent ? parent->isActiveInHierarchy : isSceneRoot);
    if (std::exchange(isActiveInHierarchy, active) && !active) {
        for (const auto& component : components) component->StopAllRoutines();
    }
    isPlacedInPixels = parent && (parent->usesPixels || parent->isPlacedInPixels);
    for (const auto& child : children) child->RefreshFlags();
}

// Hooks may add, move and switch objects, so each step looks again at what is still due.
void Object::RunDueHooks() {
    // Indexed because a create hook may add components and so reallocate the vector. All
    // components are created before the first is enabled, so an enable hook can rely on its
    // siblings' create hooks having run.
    for (size_t index = 0; index < components.size(); ++index) components[index]->CreateIfDue();
    for (size_t index = 0; index < components.size(); ++index) components[index]->EnableOrDisableIfDue();
    for (Object* child : Children()) child->RunDueHooks();
}

void Object::ExpireAll() {
    Expire();
    for (const auto& component : components) {
        component->Expire();
        // Components are shared and may outlive the object; with the owner cleared, `Owner()`
        // throws instead of reaching freed memory.
        component->owner = nullptr;
    }
    for (const auto& child : children) child->ExpireAll();
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
    child->parent = this;
    return *children.emplace_back(std::move(child));
}

std::unique_ptr<Object> Object::Detach() {
    // Needs a parent. The caller receives ownership, so dropping the result frees the whole
    // branch.
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    std::exchange(parent, nullptr)->children.erase(place);
    return self;
}

void Object::SetParent(Object& newParent, bool keepWorldPosition) {
    if (!parent) throw std::logic_error("the root of a scene cannot be moved");
    // The walk starts at `newParent` itself, so both an object's own self and anything below it
    // are refused.
    for (const Object* above = &newParent; above; above = above->parent) {
        if (above == this) throw std::logic_error(name + " cannot be put below itself");
    }
    // Measured before the move, while the old parents still count.
    const Vec3 world = WorldPosition();
    newParent.Adopt(Detach());
    const bool wasActive = isActiveInHierarchy;
    // Must precede `SetWorldPosition`, because the new parent may change whether `position` is in
    // pixels. Hooks come last and see the final place.
    RefreshFlags();
    if (keepWorldPosition) SetWorldPosition(world);
    if (wasActive != isActiveInHierarchy) RunDueHooks();
}

Object& Object::AddChild(std::string childName) {
    Object& child = Adopt(std::make_unique<Object>(std::move(childName)));
    child.RefreshFlags();
    return child;
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> all;
    all.reserve(children.size());
    for (const auto& child : children) all.push_back(child.get());
    return all;
}

int Object::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) -
                            siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!parent) return;
    Object* above = parent;
    std::unique_ptr<Object> self = Detach();
    // `Detach` cleared the parent, hence the saved pointer. The index is clamped to the count
    // without this object: of three siblings, index 5 becomes 2, the last place.
    parent = above;
    above->children.insert(above->children.begin() + std::clamp(index, 0, above->ChildCount()),
                           std::move(self));
}

Object* Object::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    // Breadth first, so nearer objects win. For "A/B", each A found is searched for B at any
    // depth, and the search goes on if that A has none.
    for (std::deque<const Object*> open{this}; !open.empty(); open.pop_front()) {
        for (const auto& child : open.front()->children) {
            if (child->name == path.substr(0, slash)) {
                if (Object* found = slash == path.npos ? child.get() : child->Find(path.substr(slash + 1)))
                    return found;
            }
            open.push_back(child.get());
        }
    }
    return nullptr;
}

std::string Object::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

Component& Object::Attach(std::shared_ptr<Component> component) {
    Component& attached = *components.emplace_back(std::move(component));
    attached.owner = this;
    attached.CreateIfDue();
    attached.EnableOrDisableIfDue();
    return attached;
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("{} has no {}", Path(), NameOfType(type)));
}

void Object::UsePixels() {
    if (!std::exchange(usesPixels, true)) RefreshFlags();
}

Rect Object::LocalRect(const Rect& parentRect) const {
    // With anchors, `size` is added to the span: a parent 200 wide, anchors from 0 to 1 and a size
    // of -20 give 180.
    return Rect::Around(anchors ? size + parentRect.Size() * anchors->Size() : size, pivot);
}

Affine Object::ToParent(const Rect& parentRect) const {
    Vec2 place = Vec2(position) + pose.offset;
    // Only `position` and the pose offset depend on the pixel setting; the anchor point is always
    // in pixels and is divided on its own.
    if (isPlacedInPixels) place /= pixelsPerUnit;
    if (anchors) place += parentRect.At(anchors->At(pivot)) / pixelsPerUnit;
    const float turn = rotation + pose.rotation;
    return Affine::From(place, flipped ? -turn : turn, scale * pose.scale * Vec2(flipped ? -1 : 1, 1));
}

Affine Object::ToWorld() const {
    if (!parent) return ToParent({});
    return parent->ToWorld() * ToParent(anchors ? parent->LocalRect() : Rect());
}

Vec3 Object::WorldPosition() const {
    float depth = 0;
    // Depth is a plain sum up the tree, untouched by scale or rotation: z 1 below z 2 gives 3.
    for (const Object* object = this; object; object = object->parent) depth += object->position.z;
    return {ToWorld().origin, depth};
}

void Object::SetWorldPosition(Vec3 world) {
    const Vec2 wanted = parent ? parent->ToWorld().Inverse() * Vec2(world) : Vec2(world);
    // With `position` at zero, `ToParent` yields the resting origin, made of anchors and pose
    // offset. Subtracting it leaves what `position` must add: wanted 5 and rest 2 give 3, then
    // converted to pixels if needed.
    position = Vec3(0);
    const Vec2 fromRest = wanted - ToParent(anchors && parent ? parent->LocalRect() : Rect()).origin;
    position = {isPlacedInPixels ? fromRest * pixelsPerUnit : fromRest,
                world.z - (parent ? parent->WorldPosition().z : 0)};
}

}  // namespace lumen
