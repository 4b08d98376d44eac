/*
 * Finds which trigger boxes overlap which other boxes, and tells the components of both objects
 * when a pair starts or stops touching. Enabled colliders list themselves in Contacts, and Detect
 * compares the pairs touching now with those of its last run. Exits are told before entries.
 */
#include "engine/navigation/Collider.h"

#include <algorithm>

#include "engine/content/Description.h"

namespace lumen {

void Collider::Describe(Description& d) {
    Component::Describe(d);
    d.Field("size", &Collider::size);
    d.Field("offset", &Collider::offset);
    d.Field("isTrigger", &Collider::isTrigger);
}

Rect Collider::Bounds() const {
    const Vec2 center = Owner().ToWorld().origin + offset;
    return {center - size / 2.0f, center + size / 2.0f};
}

void Collider::OnEnable() {
    Use<Contacts>().colliders.push_back(this);
}

void Collider::OnDisable() {
    std::erase(Use<Contacts>().colliders, this);
}

void Contacts::Detect() {
    std::vector<Pair> now;
    for (Collider* trigger : colliders) {
        if (!trigger->isTrigger) continue;
        const Rect area = trigger->Bounds();
        for (Collider* body : colliders) {
            if (!body->isTrigger && !area.Intersection(body->Bounds()).IsEmpty())
                now.emplace_back(trigger, body);
        }
    }
    // Stored before any hook runs; both loops then walk local lists, which a hook that enables or
    // disables colliders cannot alter. A disabled collider's pairs end at the next Detect.
    const std::vector<Pair> before = std::exchange(touching, now);
    for (const Pair& pair : before) {
        if (std::ranges::find(now, pair) == now.end()) Tell(pair, &Component::OnTriggerExit);
    }
    for (const Pair& pair : now) {
        if (std::ranges::find(before, pair) == before.end()) Tell(pair, &Component::OnTriggerEnter);
    }
}

void Contacts::Tell(const Pair& pair, void (Component::*hook)(Collider&)) {
    if (!pair.first || !pair.second) return;
    for (const Pair& side : {pair, Pair(pair.second, pair.first)}) {
        // Walks a copy, as a hook may change the object's components.
        for (const auto& component : std::vector(side.first->Owner().Components())) {
            if (component->IsRunning())
                Contain("a trigger contact", [&] { (*component.*hook)(*side.second); });
        }
    }
}

}  // namespace lumen
