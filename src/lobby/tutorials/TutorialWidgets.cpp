#include "lobby/tutorials/TutorialWidgets.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/draw/Image.h"
#include "engine/draw/Screen.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "level/screens/LevelScreen.h"
#include "lobby/tutorials/TutorialStates.h"

namespace lumen {
namespace {

/// The diameter of the spotlight's hole in its picture, which is never shrunk, so that it always covers the
/// view.
constexpr float holeSize = 120;
/// Far more than any screen, for a button that must take every tap.
constexpr float everywhere = 6000;
/// Seconds of real time.
constexpr double controlPatience = 2;
/// Half the height of the layout, the screen's least; a taller screen moves the bubble out with its edges.
constexpr float layoutHalfHeight = 540;
/// Pixels between the bubble and the screen's top edge, where it goes highest.
constexpr float edgeMargin = 12;
/// The narrow balloon, beside a panel: its text wraps to three or four lines.
constexpr Vec2 narrowBalloon{540, 290};
/// How far Ana stands from the narrow balloon's middle towards her side of the screen, and how far her
/// picture's middle is above the balloon's top edge; her bust's lower edge hides behind the balloon.
constexpr float narrowAnaAside = 130, narrowAnaAbove = -10;
/// How far the hand moves as it presses, in pixels.
constexpr float pressTravel = 30;
/// Where the tail rises from the narrow balloon's top edge, from its middle towards Ana.
constexpr float narrowTailAside = 20;
/// How far the hand's tip lies from the middle of a control towards its corner, as a share of the way there:
/// within the round plate of a small button, and off the word or icon in its middle.
constexpr float cornerReach = 0.6f;
/// The most of any of a control's words or of its icon that the hand may lie on.
constexpr float faceShare = 0.1f;

bool IsBelow(const Object& object, const Object& ancestor) {
    for (const Object* at = &object; at; at = at->Parent()) {
        if (at == &ancestor) return true;
    }
    return false;
}

/// Whether the player can see the object: a menu that has slid away or faded out hides what it holds.
bool IsSeen(const Object& object) {
    if (WorldBoundsOf(object).Intersection(Use<Screen>().View()).IsEmpty()) return false;
    for (const Object* at = &object; at; at = at->Parent()) {
        if (at->ShownAlpha() <= 0) return false;
    }
    return true;
}

bool Answers(const Control& control, const std::string& name) {
    for (const std::string& label : control.HandlerLabels()) {
        if (label == name || label.ends_with("." + name)) return true;
    }
    return control.Owner().name == name;
}

Object* Locate(const std::string& path) {
    const size_t slash = path.find('/');
    Object* root = FindObject(path.substr(0, slash));
    return root && slash != std::string::npos ? root->Find(path.substr(slash + 1)) : root;
}

bool Overlap(const Rect& a, const Rect& b) {
    return !a.Intersection(b).IsEmpty();
}

/// What is drawn of an object and all that is shown below it.
Rect DrawnBounds(Object& object) {
    std::optional<Rect> all;
    object.ForEach(false, [&](const Object& part) {
        const Rect bounds = WorldBoundsOf(part);
        if (bounds.IsEmpty()) return;
        all = !all ? bounds
                   : Rect{{std::fmin(all->min.x, bounds.min.x), std::fmin(all->min.y, bounds.min.y)},
                          {std::fmax(all->max.x, bounds.max.x), std::fmax(all->max.y, bounds.max.y)}};
    });
    return all.value_or(Rect());
}

/// The share of `under` that `over` lies on.
float ShareCovered(const Rect& over, const Rect& under) {
    const Rect covered = over.Intersection(under);
    if (covered.IsEmpty()) return 0;
    const Vec2 part = covered.Size(), whole = under.Size();
    return part.x * part.y / (whole.x * whole.y);
}

/// A rectangle in the world, in the pixels of `object`'s parent.
Rect InPixelsOf(const Object& object, const Rect& world) {
    const Object* parent = object.Parent();
    if (!parent) return {world.min * pixelsPerUnit, world.max * pixelsPerUnit};
    const Vec2 a = parent->ToLocalPixels(world.min), b = parent->ToLocalPixels(world.max);
    return {{std::fmin(a.x, b.x), std::fmin(a.y, b.y)}, {std::fmax(a.x, b.x), std::fmax(a.y, b.y)}};
}

}  // namespace

void TutorialCameraAssign::Describe(Description& d) {
    Component::Describe(d);
    d.Field("shouldOverrideSorting", &TutorialCameraAssign::shouldOverrideSorting);
    d.Field("sortingLayerName", &TutorialCameraAssign::sortingLayerName);
    d.Field("sortingOrder", &TutorialCameraAssign::sortingOrder);
}

void TutorialCameraAssign::OnCreate() {
    // The canvas always draws in the view of the scene, so only the sorting is left to choose.
    Canvas* canvas = Owner().TryGet<Canvas>();
    if (!canvas || !shouldOverrideSorting) return;
    const std::vector<std::string> layers = Split(EnumNames(Layer{}), ' ');
    const auto named = std::ranges::find(layers, sortingLayerName);
    if (named == layers.end()) throw std::runtime_error("there is no sorting layer " + sortingLayerName);
    canvas->layer = static_cast<Layer>(named - layers.begin());
    canvas->order = sortingOrder;
}

void RightHandSlotTrack::Describe(Description& d) {
    Component::Describe(d);
    d.Optional("target", &RightHandSlotTrack::target);
}

void RightHandSlotTrack::OnStart() {
    if (!target) return;
    const Vec3 to = target->WorldPosition();
    Owner().SetWorldPosition({to.x, to.y, Owner().WorldPosition().z});
}

void TutorialFocus::Describe(Description& d) {
    Component::Describe(d);
    d.Field("control", &TutorialFocus::control);
    d.Field("pointAt", &TutorialFocus::pointAt);
    d.Optional("spotlight", &TutorialFocus::spotlight);
    d.Optional("hand", &TutorialFocus::hand);
    d.Optional("proxy", &TutorialFocus::proxy);
    d.Optional("speech", &TutorialFocus::speech);
    d.Field("padding", &TutorialFocus::padding);
    d.Field("keepClear", &TutorialFocus::keepClear);
}

void TutorialFocus::OnCreate() {
    if (!speech) return;
    speechHeight = std::fabs(speech->position.y);
    Object &ana = *speech->Find("Ana"), &balloon = *speech->Find("Balloon"), &tail = *speech->Find("Tail");
    wide = {ana.position, balloon.position, tail.position, balloon.size, tail.rotation, speech->position.x};
}

void TutorialFocus::LaySpeech(bool narrow, float side) const {
    Object &ana = *speech->Find("Ana"), &balloon = *speech->Find("Balloon"), &tail = *speech->Find("Tail");
    if (!narrow) {
        ana.position = wide.ana;
        balloon.position = wide.balloon;
        balloon.size = wide.balloonSize;
        tail.position = wide.tail;
        tail.rotation = wide.tailRotation;
        speech->position.x = wide.x;
        return;
    }
    balloon.position = {0, 0, wide.balloon.z};
    balloon.size = narrowBalloon;
    const float top = narrowBalloon.y / 2;
    ana.position = {side * narrowAnaAside, top + narrowAnaAbove, wide.ana.z};
    // The tail rises from the balloon's top edge beside Ana, pointing up at her.
    tail.position = {side * narrowTailAside, top + 12, wide.tail.z};
    tail.rotation = wide.tailRotation + 270;
}

void TutorialFocus::OnEnable() {
    enabledAt = RealTime();
    handSide = -1;
}

Object* TutorialFocus::FindTarget() const {
    return Find(control);
}

Object* TutorialFocus::Find(const std::string& name) const {
    if (name.empty()) return nullptr;
    const Canvas* own = Owner().FindAbove<Canvas>();
    for (Control* found : FindAll<Control>()) {
        if (!found->IsRunning() || (own && IsBelow(found->Owner(), own->Owner()))) continue;
        if (Answers(*found, name)) return &found->Owner();
    }
    return Locate(name);
}

bool TutorialFocus::IsUnderLaterScreen() const {
    return std::ranges::any_of(FindAll<LevelScreen>(), [this](const LevelScreen* screen) {
        return screen->IsRunning() && screen->OpenedAt() > enabledAt;
    });
}

void TutorialFocus::OnArrange() {
    // A screen that opened over the level after the step began, such as the pause or the end of the level,
    // hides the step until it closes: what the step talks about lies beneath it.
    if (Canvas* own = Owner().FindAbove<Canvas>()) own->Owner().alpha = IsUnderLaterScreen() ? 0 : 1;
    Object* target = FindTarget();
    if (!target || !IsSeen(*target)) {
        FollowNothing();
        return PlaceSpeech(nullptr);
    }
    const Rect world = WorldBoundsOf(*target);
    const Vec2 center = world.Center();
    if (spotlight) {
        spotlight->SetActive(true);
        const Vec2 size = InPixelsOf(*spotlight, world).Size() + Vec2(2 * padding);
        spotlight->SetWorldPosition({center.x, center.y, spotlight->WorldPosition().z});
        spotlight->scale = {std::fmax(1.0f, size.x / holeSize), std::fmax(1.0f, size.y / holeSize)};
    }
    if (hand) PlaceHand(*target);
    if (proxy) {
        // While a step comes up its tap would be ignored, and the control must not act alone.
        const auto* step = Owner().TryGet<EventTutorialState>();
        proxy->size = step && step->hasClickChangeState ? Vec2(0) : InPixelsOf(*proxy, world).Size();
        proxy->SetWorldPosition({center.x, center.y, proxy->WorldPosition().z});
    }
    PlaceSpeech(&world);
}

std::vector<Object*> TutorialFocus::KeptInView() const {
    std::vector<Object*> found;
    for (const std::string& name : keepClear) {
        if (Object* each = Find(name)) found.push_back(each);
    }
    return found;
}

std::vector<Rect> TutorialFocus::FaceOf(Object& control) {
    std::vector<Rect> face;
    control.ForEach(false, [&](Object& part) {
        if (const Text* text = part.TryGet<Text>(); text && !text->GetText().empty()) {
            const Rect ink = text->Layout().bounds;
            face.push_back(part.ToWorld() * Rect{ink.min / pixelsPerUnit, ink.max / pixelsPerUnit});
        } else if (part.Parent() == &control && (part.name == "Icon" || part.name == "Picture") &&
                   part.TryGet<Image>()) {
            face.push_back(WorldBoundsOf(part));
        }
    });
    std::erase_if(face, [](const Rect& each) { return each.IsEmpty(); });
    return face;
}

std::vector<Rect> TutorialFocus::KeptClear() const {
    std::vector<Rect> shown;
    for (Object* each : KeptInView()) shown.push_back(DrawnBounds(*each));
    return shown;
}

void TutorialFocus::PlaceHand(Object& target) {
    hand->SetActive(true);
    Object* pointed = pointAt.empty() ? nullptr : target.Find(pointAt);
    const Rect pressed = WorldBoundsOf(pointed ? *pointed : target);
    std::vector<Rect> face = FaceOf(target);
    if (pointed) std::ranges::copy(FaceOf(*pointed), std::back_inserter(face));
    // The hand reaches in from the middle of the screen, so that it stays on it, unless it would lie over
    // what the step talks about or over the control's own words and icon: then from another side. A control
    // with words or an icon is pressed at its corner on that side, so that the hand reaches outward, off
    // them; one with neither, such as a station, in its middle, and a point that the step names where it is.
    // A side that leaves all in view is kept, so that the hand does not jump as it presses.
    const float reach = face.empty() ? 0 : cornerReach;
    const std::vector<Rect> shown = KeptClear();
    const Rect view = Use<Screen>().View();
    const auto isClear = [&](int side) {
        const Vec2 outward{side & 2 ? -1.0f : 1.0f, side & 1 ? 1.0f : -1.0f};
        const Vec2 tip = pressed.Center() + pressed.Size() / 2.0f * outward * reach;
        hand->SetWorldPosition({tip.x, tip.y, hand->WorldPosition().z});
        hand->scale.y = side & 1 ? -1.0f : 1.0f;
        hand->flipped = (side & 2) != 0;
        const Rect drawn = DrawnBounds(*hand);
        return drawn.Intersection(view) == drawn &&
               std::ranges::none_of(shown, [&](const Rect& each) { return Overlap(each, drawn); }) &&
               std::ranges::all_of(face,
                                   [&](const Rect& each) { return ShareCovered(drawn, each) <= faceShare; });
    };
    const Vec2 middle = pressed.Center();
    const int inward = (middle.y < 0 ? 1 : 0) | (middle.x > 0 ? 2 : 0);
    if (handSide >= 0 && isClear(handSide)) return;
    for (const int side : {inward, inward ^ 1, inward ^ 2, inward ^ 3}) {
        if (isClear(side)) {
            handSide = side;
            return;
        }
    }
    // No side is clear, as while the control slides away: the hand stays where it was.
    isClear(handSide >= 0 ? handSide : inward);
}

void TutorialFocus::PlaceSpeech(const Rect* lit) const {
    if (!speech) return;
    const Rect screen = WorldBoundsOf(Owner());
    const Rect view = InPixelsOf(*speech, screen);
    const float middle = view.Center().y;
    const float fromMiddle = speechHeight + std::fmax(0.0f, view.Size().y / 2 - layoutHalfHeight);
    LaySpeech(false, 0);
    speech->position.y = 0;
    const float high = view.max.y - edgeMargin - InPixelsOf(*speech, DrawnBounds(*speech)).max.y;
    const bool isLitAbove = lit && lit->Center().y > screen.Center().y;
    const float away = isLitAbove ? middle - fromMiddle : middle + fromMiddle;
    const float toward = isLitAbove ? middle + fromMiddle : middle - fromMiddle;

    std::vector<Rect> shown = KeptClear();
    if (lit) shown.push_back(*lit);
    if (hand && hand->IsActiveInHierarchy()) {
        // All the way that the hand travels as it presses, so that the bubble stays put meanwhile.
        const Rect pressing = DrawnBounds(*hand);
        const float travel = pressTravel / pixelsPerUnit;
        shown.push_back({pressing.min - Vec2(travel), pressing.max + Vec2(travel)});
    }
    const auto coversAny = [&] {
        for (Object* part : speech->Children()) {
            const Rect covered = DrawnBounds(*part);
            if (std::ranges::any_of(shown, [&](const Rect& each) { return Overlap(each, covered); }))
                return true;
        }
        return false;
    };
    for (const float y : {away, toward, high, middle}) {
        speech->position.y = y;
        if (!coversAny()) return;
    }

    // No height leaves everything in view: a narrow bubble goes to a side of the screen, away from the lit
    // control first, where it must lie wholly on the screen: in the middle of its height, clear of the bars
    // along the screen's edges, or else away from the control.
    const float awaySide = lit && lit->Center().x < screen.Center().x ? 1.0f : -1.0f;
    for (const float side : {awaySide, -awaySide}) {
        LaySpeech(true, side);
        speech->position = {0, 0, speech->position.z};
        const Rect drawn = InPixelsOf(*speech, DrawnBounds(*speech));
        const Vec2 size = drawn.Size();
        if (size.x + 2 * edgeMargin > view.Size().x || size.y + 2 * edgeMargin > view.Size().y) continue;
        const float x =
            side < 0 ? view.min.x + edgeMargin - drawn.min.x : view.max.x - edgeMargin - drawn.max.x;
        const float top = view.max.y - edgeMargin - drawn.max.y,
                    bottom = view.min.y + edgeMargin - drawn.min.y;
        const float centred = middle - drawn.Center().y;
        for (const float y : {centred, isLitAbove ? bottom : top, isLitAbove ? top : bottom}) {
            speech->position = {x, y, speech->position.z};
            if (!coversAny()) return;
        }
    }
    LaySpeech(false, 0);
    speech->position.y = away;
}

void TutorialFocus::FollowNothing() const {
    if (spotlight) {
        // The hole goes far below the view, and the shade darkens all of it.
        constexpr float enlarged = 3;
        spotlight->scale = Vec2(enlarged);
        spotlight->position = {0, -everywhere / enlarged, spotlight->position.z};
    }
    if (hand) hand->SetActive(false);
    // A control that is on its way gets a moment before any tap would do in its place. A hint, while the game
    // runs on, never takes the screen's taps.
    const bool isLate = control.empty() || RealTime() - enabledAt >= controlPatience;
    const bool isHint = Owner().TryGet<BubbleTutorialState>() != nullptr;
    if (proxy) {
        proxy->size = Vec2(isLate && !isHint ? everywhere : 0);
        proxy->position = {0, 0, proxy->position.z};
    }
}

}  // namespace lumen
