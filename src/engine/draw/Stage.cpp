/*
 * Flattens the object trees of all scenes into one list from back to front, which also answers
 * taps. Collect walks parents before children, handing each object its own copy of the parent's
 * state. Pick searches the list that the last Collect left, starting from its end.
 */
#include "engine/draw/Stage.h"

#include <algorithm>
#include <tuple>

#include "engine/draw/Screen.h"
#include "engine/scene/World.h"

namespace lumen {
namespace {

constexpr float faintestAlpha = 0.004f;
/// The depth that one unit of height counts for: a tenth of a unit of z outweighs the screen's height.
constexpr float depthPerHeight = 0.005f;

}  // namespace

bool Stage::Entry::Catches(Vec2 world) const {
    return state.blocksTaps && state.clip.Contains(world) &&
           visual->Catches(state.toWorld.Inverse() * world * pixelsPerUnit, state);
}

const std::vector<Stage::Entry>& Stage::Collect() {
    groups.clear();
    entries.clear();
    DrawState screen;
    screen.clip = Use<Screen>().View();
    for (const auto& scene : Use<World>().Scenes()) Visit(*scene, screen);
    std::ranges::stable_sort(entries, [&](const Entry& a, const Entry& b) {
        // The index breaks ties, so two groups of equal rank never interleave; the stable sort
        // keeps hierarchy order within a group.
        return std::tie(groups[a.state.group], a.state.group) <
               std::tie(groups[b.state.group], b.state.group);
    });
    return entries;
}

Visual* Stage::Pick(Vec2 world) const {
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (entry->Catches(world)) return entry->visual;
    }
    return nullptr;
}

int Stage::BeginGroup(Layer layer, int order, Vec3 at) {
    const float depth = at.z + (layer == Layer::World ? at.y * depthPerHeight : 0);
    // A depth that is not finite counts as 0, since a NaN would leave the sort without a valid
    // order.
    groups.push_back({layer, order, std::isfinite(depth) ? -depth : 0});
    return static_cast<int>(groups.size()) - 1;
}

void Stage::Visit(Object& object, DrawState state) {
    state.alpha *= object.ShownAlpha();
    if (!object.isActiveInHierarchy || state.alpha < faintestAlpha) return;
    state.toWorld = state.toWorld * object.ToParent(state.rect);
    // Also spares Catches from inverting a flat transform.
    if (state.toWorld.IsFlat()) return;
    state.rect = object.LocalRect(state.rect);
    state.blocksTaps &= object.blocksTaps;

    const size_t first = entries.size();
    for (const auto& component : object.components) {
        if (Visual* visual = component->IsEnabled() ? component->AsVisual() : nullptr) {
            visual->Prepare(state);
            entries.push_back({visual, {}});
        }
    }
    if (entries.size() > first) {
        DrawState own = state;
        // Only the copy gets the new group, so children outside any group each begin their own.
        if (own.group < 0) own.group = BeginGroup(Layer::World, 0, object.WorldPosition());
        // States are filled in after every component has prepared, so a mask or sort group also
        // affects visuals listed before it on the same object.
        for (size_t index = first; index < entries.size(); ++index) entries[index].state = own;
    }
    for (const auto& child : object.children) Visit(*child, state);
}

}  // namespace lumen
