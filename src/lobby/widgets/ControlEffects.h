#pragma once

#include "engine/draw/Visual.h"

namespace lumen {

class Button;
class Image;

/// Shrinks a button while it is pressed, and locks it for a second once it is let go. Its two handlers are
/// bound to the button's pointer-down and pointer-up events.
class ButtonEffect : public Component {
public:
    static void Describe(Description& d);

    void ButtonDown();
    void ButtonUp();
    const std::vector<Look>& Effects() const { return effects; }

private:
    void OnEnable() override;
    void OnDisable() override;
    bool PressCounts() const;
    Routine Lock();

    /// The normal look, and the pressed one.
    std::vector<Look> effects;
    Ref<Image> image;
    Ref<Button> button;
};

/// Pulses its targets whenever its own object is selected.
class TweenScale : public Component {
public:
    static void Describe(Description& d);

private:
    void OnStart() override;
    void Pulse() const;

    std::vector<Ref<Object>> targets;
    std::vector<Vec2> originScales;
};

/// Makes an on/off switch of a slider.
class SliderController : public Component {
public:
    static void Describe(Description& d);

    void OnValueChanged(float value);
    /// Throws the switch.
    void OnClick();

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Image> handle;
    /// These two list what shows for on, and then for off.
    std::vector<Look> handleMats;
    std::vector<Ref<Object>> statusTexts;
};

/// Lets taps pass through the transparent parts of its image.
class CustomZoneClick : public Component {
public:
    static void Describe(Description& d);

private:
    void OnStart() override;

    float alphaHitTestMinimumThreshold = 0.1f;
};

}  // namespace lumen
