/*
 * Measures objects in pixels and in world units, and writes groups and clips into the state that
 * Stage hands down.
 */
#include "engine/draw/Visual.h"

#include "engine/content/Description.h"
#include "engine/draw/Stage.h"

namespace lumen {
namespace {

Rect InUnits(const Rect& pixels) {
    return {pixels.min / pixelsPerUnit, pixels.max / pixelsPerUnit};
}

}  // namespace

Rect BoundsOf(const Object& object) {
    const Rect rect = object.LocalRect();
    for (const auto& component : object.Components()) {
        // Visuals are asked only when the object's own rectangle is empty, and the first with
        // bounds wins.
        const Visual* visual = rect.IsEmpty() ? component->AsVisual() : nullptr;
        if (visual && !visual->Bounds(rect).IsEmpty()) return visual->Bounds(rect);
    }
    return rect;
}

Rect WorldBoundsOf(const Object& object) {
    return object.ToWorld() * InUnits(BoundsOf(object));
}

void SortGroup::Describe(Description& d) {
    Visual::Describe(d);
    d.Field("layer", &SortGroup::layer);
    d.Field("order", &SortGroup::order);
}

void SortGroup::Prepare(DrawState& state) const {
    // Overwrites the inherited group, which takes a nested group out of the outer one.
    state.group = Use<Stage>().BeginGroup(layer, order, Owner().WorldPosition());
}

void Mask::Cut(DrawState& state) {
    // Intersecting can only shrink the clip, so nested masks add up.
    state.clip = state.clip.Intersection(state.toWorld * InUnits(state.rect));
}

}  // namespace lumen
