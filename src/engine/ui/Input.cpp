/*
 * Queues pointer and keyboard events as callbacks and runs them in order when Deliver is called. A
 * press picks the object under the pointer and remembers it in `pressed`; a move that strays too
 * far offers the drag upward from there, and the control that takes it becomes `dragged` while the
 * press ends. A release then finds either a press, which may become a tap, or a drag to finish.
 * Pressed keys and typed text last from one Deliver to the next.
 */
#include "engine/ui/Input.h"

#include <algorithm>

#include <SDL.h>

#include "engine/Application.h"
#include "engine/core/Strings.h"
#include "engine/draw/Screen.h"
#include "engine/draw/Stage.h"

namespace lumen {
namespace {

/// How far, in world units, a press may wander and still be a tap.
constexpr float dragThreshold = 0.14f;

// Returns a list of its own, so a handler that adds components does not disturb the loop that
// calls it. An object whose controls are all not running counts as having none, and the search
// goes on to its parent.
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

/// The keys that paste, as the window names them with what is held.
constexpr std::string_view pasteKeys[] = {"ctrl+v", "shift+insert"};

/// The key itself, without the "shift+", "ctrl+" and "alt+" that say what was held with it.
std::string_view WithoutHeldKeys(std::string_view name) {
    // Goes round until nothing matches, as held keys may come in any order: "ctrl+shift+a" becomes
    // "a". A name that is only a prefix, such as "ctrl+", is kept whole.
    for (bool found = true; found;) {
        found = false;
        for (const std::string_view held : {"shift+", "ctrl+", "alt+"}) {
            if (name.size() > held.size() && name.starts_with(held)) {
                name.remove_prefix(held.size());
                found = true;
            }
        }
    }
    return name;
}

std::string SystemClipboard() {
    // Without SDL's video subsystem there is no clipboard to ask, so a paste adds nothing.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return "";
    char* held = SDL_GetClipboardText();
    std::string text = held ? held : "";
    // SDL hands over memory that the caller must free, and `text` has its own copy by now.
    SDL_free(held);
    return text;
}

/// What is pasted, as one line: a code copied with its line break is not sent yet.
std::string OneLine(const std::string& text) {
    std::u32string line;
    for (const char32_t character : DecodeUtf8(text)) {
        // Drops all characters below the space, tabs included, and joins what is left: two lines
        // "AB" and "CD" become "ABCD".
        if (character >= U' ') line += character;
    }
    return EncodeUtf8(line);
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
    // The move goes first, so the release is judged at its own point, and a last jump can still
    // turn the press into a drag.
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
        if (std::ranges::find(pasteKeys, name) != std::end(pasteKeys))
            typed += OneLine(clipboard ? clipboard() : SystemClipboard());
        const std::string_view key = WithoutHeldKeys(name);
        // Only the bare key is recorded: after "Ctrl+V", WasKeyPressed finds "v" but not "ctrl+v".
        keys.emplace_back(key);
        if (key == "backspace") typed += '\b';
        if (key == "return" || key == "keypad enter") typed += '\n';
    });
}

bool Input::WasKeyPressed(std::string_view name) const {
    return !keys.empty() && std::ranges::count(keys, ToLower(std::string(name))) > 0;
}

void Input::Deliver() {
    wasPressed = false;
    keys.clear();
    typed.clear();
    // The queue is emptied before the first callback runs, so what a handler feeds in waits for
    // the next Deliver.
    for (const Callback& event : std::exchange(queue, {})) Contain("input", event);
}

void Input::Point(Vec2 at) {
    // Converted on delivery rather than when fed, so it is the screen's transform of that moment
    // that counts.
    pointer = Use<Screen>().FromWorld().Inverse() * at;
}

Object* Input::TargetAt(Vec2 world) {
    const Visual* hit = Use<Stage>().Pick(world);
    const Control* control = OfferUpward(hit ? &hit->Owner() : nullptr, [](Control&) { return true; });
    return control ? &control->Owner() : nullptr;
}

Object* Input::TargetUnderPointer() const {
    // Collects anew for each event, as the handlers of an earlier one may have moved or hidden
    // something.
    Use<Stage>().Collect();
    return TargetAt(pointer);
}

void Input::DeliverPress() {
    // A second press without a release between them ends the first one here, without a tap.
    CancelPress();
    wasPressed = true;
    hasStrayed = false;
    pressedAt = pointer;
    pressed = TargetUnderPointer();
    // Cleared before the controls are told, so that one of them can claim the focus in
    // OnPointerDown.
    focus = nullptr;
    Tell(pressed.Get(), [&](Control& control) { control.OnPointerDown(pointer); });
}

void Input::DeliverMove(Vec2 from) {
    if (pressed && !hasStrayed && Distance(pointer, pressedAt) > dragThreshold) {
        hasStrayed = true;
        dragged = OfferUpward(pressed.Get(), [](Control& control) { return control.BeginDrag(); });
        // The first drag step starts at the press, so the way within the threshold is not lost:
        // pressed at x = 0 and moved to 0.1 and then 0.2, the control gets 0 to 0.2.
        from = pressedAt;
        if (dragged)
            Tell(std::exchange(pressed, nullptr).Get(), [](Control& control) { control.OnPointerUp(); });
    }
    // Tested again, since a handler of OnPointerUp may have called CancelPress.
    if (dragged) dragged->OnDrag(from, pointer);
}

void Input::DeliverRelease() {
    // A button that shrank away from a still finger was tapped all the same; one that was covered was not.
    const Ref<Object> target = pressed;
    const Object* under = target ? TargetUnderPointer() : nullptr;
    const bool isTap =
        target && (under == target.Get() || (!hasStrayed && !WorldBoundsOf(*target).Contains(pointer)));
    // Clears `pressed`, which is why the target was copied and the tap decided above. It also puts
    // OnPointerUp before OnPointerTap.
    CancelPress();
    if (isTap) Tell(target.Get(), [](Control& control) { control.OnPointerTap(); });
}

void Input::CancelPress() {
    // Both references are emptied before the calls, so a handler that cancels again does not end
    // the same press twice.
    Tell(std::exchange(pressed, nullptr).Get(), [](Control& control) { control.OnPointerUp(); });
    if (const Ref<Control> control = std::exchange(dragged, nullptr)) control->OnDragEnd();
}

}  // namespace lumen
