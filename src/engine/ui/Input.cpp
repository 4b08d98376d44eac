#include "engine/ui/Input.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/core/Strings.h"
#include "engine/draw/Screen.h"
#include "engine/draw/Stage.h"

namespace lumen {
namespace {

/// How far, in world units, a press may wander and still be a tap.
constexpr float dragThreshold = 0.14f;

std::vector<Control*> ControlsOf(const Object* object) {
    std::vector<Control*> controls;
    if (!object) return controls;
    for (const auto& component : object->Components()) {
        auto* control = dynamic_cast<Control*>(component.get());
        if (control && control->IsRunning()) controls.push_back(control);
    }
    return controls;
}

template <class Action>
void Tell(const Object* object, Action action) {
    for (Control* control : ControlsOf(object)) Contain(control->ClassName(), [&] { action(*control); });
}

template <class Takes>
Control* OfferUpward(const Object* object, Takes takes) {
    for (; object; object = object->Parent()) {
        for (Control* control : ControlsOf(object)) {
            if (takes(*control)) return control;
        }
    }
    return nullptr;
}

}  // namespace

void Input::Press(Vec2 at) {
    queue.emplace_back([this, at] {
        Point(at);
        DeliverPress();
    });
}

void Input::Move(Vec2 at) {
    queue.emplace_back([this, at] {
        const Vec2 from = pointer;
        Point(at);
        DeliverMove(from);
    });
}

void Input::Release(Vec2 at) {
    Move(at);
    queue.emplace_back([this] { DeliverRelease(); });
}

void Input::Wheel(float notches) {
    queue.emplace_back([this, notches] {
        OfferUpward(TargetUnderPointer(), [&](Control& control) { return control.OnWheel(notches); });
    });
}

void Input::Type(std::string text) {
    queue.emplace_back([this, text = std::move(text)] { typed += text; });
}

void Input::Key(std::string name) {
    queue.emplace_back([this, name = ToLower(std::move(name))] {
        keys.push_back(name);
        if (name == "backspace") typed += '\b';
        if (name == "return" || name == "keypad enter") typed += '\n';
    });
}

bool Input::WasKeyPressed(std::string_view name) const {
    return !keys.empty() && std::ranges::count(keys, ToLower(std::string(name))) > 0;
}

void Input::Deliver() {
    wasPressed = false;
    keys.clear();
    typed.clear();
    for (const Callback& event : std::exchange(queue, {})) Contain("input", event);
}

void Input::Point(Vec2 at) {
    pointer = Use<Screen>().FromWorld().Inverse() * at;
}

Object* Input::TargetAt(Vec2 world) {
    const Visual* hit = Use<Stage>().Pick(world);
    const Control* control = OfferUpward(hit ? &hit->Owner() : nullptr, [](Control&) { return true; });
    return control ? &control->Owner() : nullptr;
}

Object* Input::TargetUnderPointer() const {
    Use<Stage>().Collect();
    return TargetAt(pointer);
}

void Input::DeliverPress() {
    CancelPress();
    wasPressed = true;
    hasStrayed = false;
    pressedAt = pointer;
    pressed = TargetUnderPointer();
    focus = nullptr;
    Tell(pressed.Get(), [&](Control& control) { control.OnPointerDown(pointer); });
}

void Input::DeliverMove(Vec2 from) {
    if (pressed && !hasStrayed && Distance(pointer, pressedAt) > dragThreshold) {
        hasStrayed = true;
        dragged = OfferUpward(pressed.Get(), [](Control& control) { return control.BeginDrag(); });
        from = pressedAt;
        if (dragged)
            Tell(std::exchange(pressed, nullptr).Get(), [](Control& control) { control.OnPointerUp(); });
    }
    if (dragged) dragged->OnDrag(from, pointer);
}

void Input::DeliverRelease() {
    // A button that shrank away from a still finger was tapped all the same; one that was covered was not.
    const Ref<Object> target = pressed;
    const Object* under = target ? TargetUnderPointer() : nullptr;
    const bool isTap =
        target && (under == target.Get() || (!hasStrayed && !WorldBoundsOf(*target).Contains(pointer)));
    CancelPress();
    if (isTap) Tell(target.Get(), [](Control& control) { control.OnPointerTap(); });
}

void Input::CancelPress() {
    Tell(std::exchange(pressed, nullptr).Get(), [](Control& control) { control.OnPointerUp(); });
    if (const Ref<Control> control = std::exchange(dragged, nullptr)) control->OnDragEnd();
}

}  // namespace lumen
