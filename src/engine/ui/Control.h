#pragma once

#include "engine/draw/Visual.h"

namespace lumen {

/// Takes the pointer. A press goes to every control of the nearest object that has any, at or above what
/// it hit; a drag or the wheel goes on up until a control takes it. Points are in the world.
class Control : public Visual {
public:
    /// Its own rectangle, unless its picture lets taps through by alpha.
    bool Catches(Vec2 point, const DrawState& state) const override;

    /// Whether a tap would do something now, and the handlers that it would call.
    virtual bool IsTappable() const { return false; }
    virtual std::vector<std::string> HandlerLabels() const { return {}; }

    virtual void OnPointerDown(Vec2) {}
    /// Follows every `OnPointerDown`, also when a drag takes the press away.
    virtual void OnPointerUp() {}
    /// Follows `OnPointerUp` when the press ended on the control.
    virtual void OnPointerTap() {}

    virtual bool BeginDrag() { return false; }
    virtual void OnDrag(Vec2 /*from*/, Vec2 /*to*/) {}
    virtual void OnDragEnd() {}
    /// Positive notches are away from the player. Returns whether it was used.
    virtual bool OnWheel(float /*notches*/) { return false; }
};

/// Swallows the taps on its rectangle.
class InputBlocker : public Control {};

/// Something in the world that answers the moment it is pressed. Its rectangle is its tap area.
class Selectable : public Control {
public:
    static void Describe(Description& d);

    bool IsTappable() const override { return true; }
    std::vector<std::string> HandlerLabels() const override { return onSelect.Labels(); }
    void OnPointerDown(Vec2) override { onSelect(); }

    Event<> onSelect;
};

class Button : public Control {
public:
    static void Describe(Description& d);

    bool IsTappable() const override { return interactable; }
    std::vector<std::string> HandlerLabels() const override { return onClick.Labels(); }
    void Prepare(DrawState& state) const override;
    void OnPointerDown(Vec2 point) override;
    void OnPointerUp() override;
    void OnPointerTap() override;

    bool interactable = true;
    /// Darkens while pressed and greys while not interactable.
    bool showsState = true;
    Event<> onClick;
    /// These two are raised whether or not it is interactable.
    Event<> onPointerDown;
    Event<> onPointerUp;

private:
    void OnDisable() override { isPressed = false; }

    bool isPressed = false;
};

/// A button that switches between on and off, and shows `checkmark` while on.
class Toggle : public Button {
public:
    static void Describe(Description& d);

    bool IsOn() const { return isOn; }
    /// Raises `onValueChanged` when the value changes.
    void SetOn(bool value);
    void SetOnSilently(bool value);

    std::vector<std::string> HandlerLabels() const override;
    void OnPointerTap() override;

    Event<bool> onValueChanged;

private:
    void OnLoad(Loading&) override { SetOnSilently(isOn); }

    bool isOn = false;
    /// Of a set of choices: a tap only ever turns it on, and that turns off the others below this object.
    Ref<Object> group;
    Ref<Object> checkmark;
};

/// A value from 0 to 1, shown by a handle that travels across the rectangle.
class Slider : public Control {
public:
    static void Describe(Description& d);

    float Value() const { return value; }
    /// Raises `onValueChanged` when the value changes.
    void SetValue(float newValue);

    bool IsTappable() const override { return followsPointer; }
    std::vector<std::string> HandlerLabels() const override { return onValueChanged.Labels(); }
    void OnPointerDown(Vec2 point) override { OnDrag(point, point); }
    bool BeginDrag() override { return followsPointer; }
    void OnDrag(Vec2 from, Vec2 to) override;

    Event<float> onValueChanged;

private:
    void OnEnable() override { shown = value; }
    void OnArrange() override;
    Vec2 Travel() const;

    float value = 0;
    float shown = 0;
    /// Off for a switch, which a button throws instead.
    bool followsPointer = true;
    /// Pixels that the handle keeps from either end.
    float inset = 0;
    Ref<Object> handle;
};

}  // namespace lumen
