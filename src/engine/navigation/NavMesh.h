#pragma once

#include "engine/scene/Manager.h"

namespace lumen {

/// The floor that agents walk on: rectangles of the world, less those that furniture stands on.
class NavMesh : public Manager<NavMesh> {
public:
    NavMesh();
    ~NavMesh() override;

    static void Describe(Description& d);

    /// The nearest point of the floor within that distance, at the same z.
    std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance) const;
    /// The corners of the shortest way between the floor's nearest points, or of the way that gets closest.
    std::vector<Vec2> FindPath(Vec2 from, Vec2 to) const;

private:
    struct Query;

    void OnLoad(Loading& loading) override;

    std::vector<Rect> walkable;
    std::vector<Rect> blocked;
    /// How far agents keep from the edges.
    float clearance = 0.1f;
    std::unique_ptr<Query> query;
};

/// Walks its object over the scene's `NavMesh`, in game time. Agents pass through each other and stop
/// exactly on their destination.
class NavAgent : public Component {
public:
    static void Describe(Description& d);

    /// Heads for the floor's nearest point to `target`.
    void SetDestination(Vec3 target);
    /// Where it is heading, or where it stands.
    Vec3 Destination() const;
    /// The next corner of its way, or where it stands.
    Vec3 SteeringTarget() const;
    /// Of the last frame, in units a second.
    Vec2 Velocity() const { return velocity; }

    float speed = 3.5f;
    /// Holds it where it is, keeping its way.
    bool isStopped = false;

private:
    void OnDisable() override;
    void OnAnimate() override;

    /// The corners still to pass, the nearest last.
    std::vector<Vec2> way;
    std::optional<Vec2> requested;
    Vec2 reached{0};
    Vec2 velocity{0};
};

}  // namespace lumen
