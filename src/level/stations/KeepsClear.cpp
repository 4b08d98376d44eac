/*
 * Picks the spot for a clock whenever OnArrange runs. It gathers the world bounds of what must
 * stay clear, lists the candidate places in order of preference and takes the first that fits. The
 * home place is read once at creation, so each choice starts from there and not from the last one.
 */
#include "level/stations/KeepsClear.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/draw/Screen.h"

namespace lumen {
namespace {

Object* Locate(const std::string& path) {
    const size_t slash = path.find('/');
    Object* root = FindObject(path.substr(0, slash));
    // "PlayState/TopBar" finds PlayState and then TopBar beneath it; a name without a slash is the
    // root itself.
    return root && slash != std::string::npos ? root->Find(path.substr(slash + 1)) : root;
}

}  // namespace

void KeepsClear::Describe(Description& d) {
    Component::Describe(d);
    d.Field("size", &KeepsClear::size);
    d.Field("drops", &KeepsClear::drops);
    d.Field("avoid", &KeepsClear::avoid);
}

void KeepsClear::OnCreate() {
    home = {Owner().position.x, Owner().position.y};
}

bool KeepsClear::Fits(Vec2 place, const std::vector<Rect>& taken) const {
    const Object* parent = Owner().Parent();
    if (!parent) return true;
    const Affine toWorld = parent->ToWorld();
    // Places are in pixels relative to the parent: a face 100 wide at x 40 spans -10 to 90 before
    // the scaling to units.
    const Vec2 a = toWorld * ((place - size / 2.0f) / pixelsPerUnit),
               b = toWorld * ((place + size / 2.0f) / pixelsPerUnit);
    // A parent that mirrors swaps the corners, so the lower and upper ones are sorted out again.
    const Rect face{{std::fmin(a.x, b.x), std::fmin(a.y, b.y)}, {std::fmax(a.x, b.x), std::fmax(a.y, b.y)}};
    // Clipping to the view leaves the face unchanged only if it lies wholly inside.
    if (!(face.Intersection(Use<Screen>().View()) == face)) return false;
    return std::ranges::none_of(taken, [&](const Rect& each) { return !each.Intersection(face).IsEmpty(); });
}

void KeepsClear::OnArrange() {
    // A clock with no face up shows nothing, and keeps its last place.
    const std::vector<Object*> faces = Owner().Children();
    if (std::ranges::none_of(faces, [](const Object* face) { return face->IsActive(); })) return;
    std::vector<Rect> taken;
    for (const std::string& name : avoid) {
        Object* found = Locate(name);
        if (!found) continue;
        found->ForEach(false, [&](const Object& part) {
            const Rect bounds = WorldBoundsOf(part);
            if (!bounds.IsEmpty()) taken.push_back(bounds);
        });
    }
    // Home (40, 90) with a drop of 20 gives (40, 90), (-40, 90), (40, 70) and (-40, 70), in that
    // order.
    std::vector<Vec2> places{home, {-home.x, home.y}};
    for (const float drop : drops) {
        places.push_back({home.x, home.y - drop});
        places.push_back({-home.x, home.y - drop});
    }
    const auto fitting = std::ranges::find_if(places, [&](Vec2 place) { return Fits(place, taken); });
    const Vec2 chosen = fitting == places.end() ? home : *fitting;
    Owner().position.x = chosen.x;
    Owner().position.y = chosen.y;
}

}  // namespace lumen
