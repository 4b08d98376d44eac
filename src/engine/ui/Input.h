#pragma once

#include <functional>

#include "engine/ui/Control.h"

namespace lumen {

/// The pointer and the keyboard. The window or the driver feeds it, in window pixels, and what was fed is
/// delivered at the start of the next frame.
class Input {
public:
    void Press(Vec2 at);
    void Move(Vec2 at);
    void Release(Vec2 at);
    void Wheel(float notches);
    void Type(std::string text);
    /// A key by the name on it: "A", "Space", "Return", "Backspace", after what was held with it: "Ctrl+V",
    /// "Shift+Insert". Those two paste what the system's clipboard holds into the text typed.
    void Key(std::string name);

    /// Whether the pointer went down in this frame, on anything or nothing.
    bool WasPointerPressed() const { return wasPressed; }
    bool WasKeyPressed(std::string_view name) const;
    /// What was typed in this frame, with '\b' for a backspace and '\n' for a return.
    const std::string& Typed() const { return typed; }

    /// The object whose controls a press at this point of the world would reach, by the stage as last
    /// collected; or null.
    static Object* TargetAt(Vec2 world);

    void Deliver();
    /// Ends the press without a tap.
    void CancelPress();

    /// The control that takes what is typed; a press elsewhere clears it.
    Ref<Control> focus;
    /// What a paste reads, when it is not the system's clipboard.
    std::function<std::string()> clipboard;

private:
    void Point(Vec2 at);
    Object* TargetUnderPointer() const;
    void DeliverPress();
    void DeliverMove(Vec2 from);
    void DeliverRelease();

    std::vector<Callback> queue;
    Vec2 pointer{0};
    Vec2 pressedAt{0};
    Ref<Object> pressed;
    Ref<Control> dragged;
    bool hasStrayed = false;
    bool wasPressed = false;
    std::vector<std::string> keys;
    std::string typed;
};

}  // namespace lumen
