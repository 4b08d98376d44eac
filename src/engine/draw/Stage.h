#pragma once

#include "engine/draw/Visual.h"

namespace lumen {

/// What is on the screen, from back to front. Drawing and taps both go by it, so a tap always lands on
/// what the player sees; it needs no window.
class Stage {
public:
    struct Entry {
        /// Whether a tap at this point of the world would stop here, were nothing in front.
        bool Catches(Vec2 world) const;

        Visual* visual;
        DrawState state;
    };

    /// Looks at the scenes afresh. The result holds until they next change.
    const std::vector<Entry>& Collect();
    /// The frontmost of the collected visuals that catches a tap there, or null.
    Visual* Pick(Vec2 world) const;

    /// For a `SortGroup` that is being collected.
    int BeginGroup(Layer layer, int order, Vec3 worldPosition);

private:
    struct Group {
        Layer layer;
        int order;
        float nearness;
        auto operator<=>(const Group&) const = default;
    };

    void Visit(Object& object, DrawState state);

    std::vector<Group> groups;
    std::vector<Entry> entries;
};

}  // namespace lumen
