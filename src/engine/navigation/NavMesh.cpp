/*
 * Turns rectangles of floor into a navigation mesh with Recast, answers nearest-point and path
 * queries on it with Detour, and walks agents along the paths. OnLoad runs Query::Build, which
 * must succeed before anything is asked of the mesh. FindPath moves both ends onto the floor,
 * tries the straight line and only then searches. NavAgent asks for a path when its target or its
 * own position has changed, keeps the corners in reverse order and uses them up in OnAnimate.
 */
#include "engine/navigation/NavMesh.h"

#include <algorithm>
#include <array>

#include <glm/common.hpp>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include "engine/content/Description.h"

namespace lumen {
namespace {

// Recast's ground is x-z with y up; the world's y is its z.
using Point = std::array<float, 3>;

// Floor edges and clearance are resolved in steps of this size, in world units.
constexpr float cellSize = 0.1f;
// The longest diagonal the floor's bounds may have, which keeps the grid near 1000 cells a side at
// most. FindPath also uses it as the reach when it moves points onto the floor.
constexpr float largestSide = 100;
/// The floor is flat, so these heights only have to be valid.
constexpr int headroom = 3;
constexpr int climb = 1;
// Limits both the polygons and the corners of one path; the buffers in FindPath have this size.
constexpr int longestPath = 128;

Point ToRecast(Vec2 point, float height = 0) {
    return {point.x, height, point.y};
}

// Ties a Recast object to its matching free function, so that every early return in Build releases
// it.
template <class T, class Free>
std::unique_ptr<T, Free> Own(T* made, Free free) {
    return {made, free};
}

}  // namespace

struct NavMesh::Query {
    bool Build(const NavMesh& floor);
    /// The polygon nearest to the point, which is moved onto it; 0 when there is none within reach.
    dtPolyRef Snap(Vec2& point, float reach) const;

    // `query` keeps a pointer to this mesh, so the two must stay together.
    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

bool NavMesh::Query::Build(const NavMesh& floor) {
    // Needs at least one rectangle; OnLoad checks that first.
    Rect bounds = floor.walkable.front();
    for (const Rect& rect : floor.walkable)
        bounds = {glm::min(bounds.min, rect.min), glm::max(bounds.max, rect.max)};
    if (bounds.IsEmpty() || Length(bounds.Size()) > largestSide) return false;
    // Leaves a border of one empty cell on every side of the floor.
    const Point low = ToRecast(bounds.min - cellSize, -1), high = ToRecast(bounds.max + cellSize, 1);
    int width = 0, depth = 0;
    rcCalcGridSize(low.data(), high.data(), cellSize, &width, &depth);

    rcContext context(false);
    const auto field = Own(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&context, *field, width, depth, low.data(), high.data(), cellSize, 1))
        return false;
    for (int z = 0; z < depth; ++z) {
        for (int x = 0; x < width; ++x) {
            // Half a cell is subtracted because of that border: column 0 has its middle 0.05
            // outside the bounds, and column 1 has it 0.05 inside.
            const Vec2 middle = bounds.min + (Vec2(x, z) - 0.5f) * cellSize;
            const auto covers = [&](const std::vector<Rect>& rects) {
                return std::ranges::any_of(rects, [&](const Rect& rect) { return rect.Contains(middle); });
            };
            // A cell is floor if its middle is in a walkable rectangle and in no blocked one. The
            // others get no span and so become holes.
            if (covers(floor.walkable) && !covers(floor.blocked))
                rcAddSpan(&context, *field, x, z, 0, 1, RC_WALKABLE_AREA, climb);
        }
    }

    const auto compact = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const auto contours = Own(rcAllocContourSet(), rcFreeContourSet);
    const auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
    constexpr int leastRegion = 4, mergeRegionsBelow = 400, longestEdge = 20;
    constexpr float contourError = 0.5f;
    // Each step works on the result of the one before, and the first failure ends the chain.
    // Eroding takes the clearance in whole cells: 0.1 is one, 0.26 rounds to three, and ten is the
    // most. If that leaves no floor there are no contours, and the build fails.
    if (!rcBuildCompactHeightfield(&context, headroom, climb, *field, *compact) ||
        !rcErodeWalkableArea(&context, static_cast<int>(std::lround(Clamp01(floor.clearance) / cellSize)),
                             *compact) ||
        !rcBuildDistanceField(&context, *compact) ||
        !rcBuildRegions(&context, *compact, 0, leastRegion, mergeRegionsBelow) ||
        !rcBuildContours(&context, *compact, contourError, longestEdge, *contours) || contours->nconts == 0 ||
        !rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons)) {
        return false;
    }
    // A polygon without flags passes no filter.
    std::fill_n(polygons->flags, polygons->npolys, 1);

    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.cs = polygons->cs;
    params.ch = polygons->ch;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    unsigned char* data = nullptr;
    int dataSize = 0;
    // Bounds how far one search can spread; a search that runs out gives the best partial way it
    // has.
    constexpr int searchNodes = 1024;
    // With DT_TILE_FREE_DATA the mesh takes over `data` and frees it, so it is not freed here.
    return dtCreateNavMeshData(&params, &data, &dataSize) &&
           dtStatusSucceed(mesh.init(data, dataSize, DT_TILE_FREE_DATA)) &&
           dtStatusSucceed(query.init(&mesh, searchNodes));
}

dtPolyRef NavMesh::Query::Snap(Vec2& point, float reach) const {
    // Most points are on the floor already, and a small box finds those far sooner.
    for (const float half : {0.001f, reach}) {
        dtPolyRef polygon = 0;
        Point nearest{};
        query.findNearestPoly(ToRecast(point).data(), Point{half, 2, half}.data(), &filter, &polygon,
                              nearest.data());
        // The search covers a box, whose corners lie farther away than `half`: with a reach of 1,
        // a point 0.9 off along both axes is in the box but 1.27 away, and is refused.
        if (polygon == 0 || Distance(point, {nearest[0], nearest[2]}) > half) continue;
        point = {nearest[0], nearest[2]};
        return polygon;
    }
    return 0;
}

NavMesh::NavMesh() : query(std::make_unique<Query>()) {}
NavMesh::~NavMesh() = default;

void NavMesh::Describe(Description& d) {
    Manager::Describe(d);
    d.Field("walkable", &NavMesh::walkable);
    d.Field("blocked", &NavMesh::blocked);
    d.Field("clearance", &NavMesh::clearance);
}

void NavMesh::OnLoad(Loading& loading) {
    // The check for an empty list has to come first, since Build reads the first rectangle.
    if (walkable.empty() || !query->Build(*this)) loading.Fail("these rectangles leave no floor to walk on");
}

std::optional<Vec3> NavMesh::NearestPoint(Vec3 point, float maxDistance) const {
    Vec2 onFloor(point);
    if (!query->Snap(onFloor, maxDistance)) return {};
    return Vec3(onFloor, point.z);
}

std::vector<Vec2> NavMesh::FindPath(Vec2 from, Vec2 to) const {
    // Snap moves `from` and `to` themselves, so from here on both are points of the floor, and the
    // path starts and ends there.
    const dtPolyRef first = query->Snap(from, largestSide), last = query->Snap(to, largestSide);
    if (!first || !last) return {};
    const Point start = ToRecast(from), end = ToRecast(to);
    dtPolyRef corridor[longestPath];
    int polygons = 0, count = 0;

    // The search goes from edge to edge and may bend a way that is in fact straight.
    float reach = 0;
    Point normal{};
    query->query.raycast(first, start.data(), end.data(), &query->filter, &reach, normal.data(), corridor,
                         &polygons, longestPath);
    // The ray reports the fraction of the line at which it met an edge, 0.4 for instance, and a
    // value far above 1 when it met none. Then the two ends are the whole path.
    if (reach > 1) return {from, to};

    // If `last` cannot be reached, the corridor ends at the polygon that came closest, and the
    // corners below lead to the point there nearest the goal.
    query->query.findPath(first, last, start.data(), end.data(), &query->filter, corridor, &polygons,
                          longestPath);
    float corners[longestPath * 3];
    query->query.findStraightPath(start.data(), end.data(), corridor, polygons, corners, nullptr, nullptr,
                                  &count, longestPath);
    std::vector<Vec2> path;
    // Corners come as x, height, z: corner 2 takes floats 6 and 8 and skips the height in 7.
    for (int index = 0; index < count; ++index) path.emplace_back(corners[index * 3], corners[index * 3 + 2]);
    return path;
}

void NavAgent::Describe(Description& d) {
    Component::Describe(d);
    d.Field("speed", &NavAgent::speed);
}

void NavAgent::SetDestination(Vec3 target) {
    const Vec2 here(Owner().WorldPosition());
    // Lines ask again every frame.
    if (!IsEnabled() || (requested == Vec2(target) && here == reached)) return;
    // Stored before the search, so a target without a way is not searched for again until it or
    // the object's position changes.
    requested = Vec2(target);
    reached = here;
    const std::vector<Vec2> path = NavMesh::Instance().FindPath(here, Vec2(target));
    // Reversed, so that the next corner is at the back, where it is cheap to remove, and the
    // destination is at the front.
    way.assign(path.rbegin(), path.rend());
    // The path begins at the floor point nearest the agent. Within a cell of it that corner is
    // dropped; from farther off the agent first walks onto the floor. A lone corner stays, as it
    // is the destination.
    if (way.size() > 1 && Distance(way.back(), here) < cellSize) way.pop_back();
}

Vec3 NavAgent::Destination() const {
    const Vec3 here = Owner().WorldPosition();
    return way.empty() ? here : Vec3(way.front(), here.z);
}

Vec3 NavAgent::SteeringTarget() const {
    const Vec3 here = Owner().WorldPosition();
    return way.empty() ? here : Vec3(way.back(), here.z);
}

void NavAgent::OnDisable() {
    way.clear();
    // Forgotten, so that the same target is searched for again once the agent is enabled.
    requested.reset();
    velocity = Vec2(0);
}

void NavAgent::OnAnimate() {
    // Cleared first, so an agent that is stopped or has arrived reports no speed.
    velocity = Vec2(0);
    if (way.empty() || isStopped || DeltaTime() <= 0) return;
    const Vec3 before = Owner().WorldPosition();
    Vec2 here(before);
    // One frame may pass several corners. At speed 3.5 and a frame of 0.1 seconds, 0.35 is left: a
    // corner 0.2 away is reached and removed, then 0.15 goes towards the next. If that is 1 away,
    // `left` drops to -0.85 and the loop ends.
    for (float left = speed * DeltaTime(); left > 0 && !way.empty();) {
        const float distance = Distance(here, way.back());
        if (distance > left) {
            here = Lerp(here, way.back(), left / distance);
        } else {
            here = way.back();
            way.pop_back();
        }
        left -= distance;
    }
    Owner().SetWorldPosition({here, before.z});
    // Read back rather than taken from `here`, as setting a world position may round it, and
    // SetDestination compares for exact equality.
    reached = Vec2(Owner().WorldPosition());
    // The straight distance between the frame's two ends, so it is below `speed` when a corner was
    // rounded.
    velocity = (here - Vec2(before)) / DeltaTime();
}

}  // namespace lumen
