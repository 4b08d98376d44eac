#pragma once

#include "engine/scene/Object.h"

namespace lumen {

/// Sorts a tutorial's canvas apart from the screens that it explains.
class TutorialCameraAssign : public Component {
public:
    static void Describe(Description& d);

    bool shouldOverrideSorting = false;
    std::string sortingLayerName = "Default";
    int sortingOrder = 1;

private:
    void OnCreate() override;
};

/// Puts its object where `target` is, when it starts.
class RightHandSlotTrack : public Component {
public:
    static void Describe(Description& d);

    Ref<Object> target;

private:
    void OnStart() override;
};

/// Lights one real control of another screen, whatever the shape of the window: the spotlight's hole, the
/// pointing hand and the step's button follow it, and the assistant's bubble keeps to the other half of the
/// screen. While the control cannot be found or seen, the whole screen is shaded, and after a moment the
/// button covers it, so that a tap always leads on; a hint's button does not, for its game runs on meanwhile.
class TutorialFocus : public Component {
public:
    static void Describe(Description& d);

    /// The first running control outside the tutorial that has this handler ("LobbyState.OnClickPlay", or
    /// only "OnClickPlay") or that lies on an object of this name; else the first active object of this name
    /// or path ("RoomProgress/Sheet"), for a step that shows what cannot be tapped.
    Object* FindTarget() const;
    /// What of `keepClear` is found now.
    std::vector<Object*> KeptInView() const;
    /// Where a control's words and its icon are drawn, which the hand leaves readable: the ink of its texts,
    /// and the pictures that it names as its icon.
    static std::vector<Rect> FaceOf(Object& control);

    std::string control;
    /// What of the control the hand presses, as a path below it: a part ("Buy"), pressed as a control is, or
    /// a point ("HandTip") where the control's own corners would not do. By default the control itself.
    std::string pointAt;
    Ref<Object> spotlight, hand, proxy, speech;
    /// Pixels of room around the control.
    float padding = 24;
    /// What else the step talks about, or must leave to the player, which the bubble and the hand leave in
    /// view: found as `control` is ("Room1/PatienceClock", "SecondChanceState.OnClickClose").
    std::vector<std::string> keepClear;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnArrange() override;
    void FollowNothing() const;
    /// What the step must leave in view, in the world.
    std::vector<Rect> KeptClear() const;
    /// Lets the hand press `target`, or what of it `pointAt` names, reaching in from a side where it covers
    /// nothing that is kept clear and leaves the control's words and icon readable.
    void PlaceHand(Object& target);
    bool IsUnderLaterScreen() const;
    Object* Find(const std::string& name) const;
    /// Puts the bubble where it covers neither the lit control nor what it must keep clear of: on the other
    /// half of the screen from the control, or else on the same half, at the very top, or in the middle. When
    /// no height will do, a narrow bubble stands beside what is shown, at a side of the screen with room.
    void PlaceSpeech(const Rect* lit) const;
    /// Lays Ana, the balloon and its tail out wide, as the template has them, or narrow with Ana above the
    /// balloon on the side of the screen `side` (-1 left, 1 right).
    void LaySpeech(bool narrow, float side) const;

    /// The template's wide form of the bubble.
    struct SpeechForm {
        Vec3 ana, balloon, tail;
        Vec2 balloonSize;
        float tailRotation = 0, x = 0;
    };
    SpeechForm wide;
    float speechHeight = 0;
    /// The side the hand reaches in from, as the bits of a flip upwards (1) and across (2); -1 for none yet.
    int handSide = -1;
    double enabledAt = 0;
};

}  // namespace lumen
