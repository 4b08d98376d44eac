#pragma once

// Components that each do one small thing to their own object.

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

namespace lumen {

class Image;
class Text;

/// Spins counter-clockwise as seen on the screen, also when it starts out mirrored.
class MoveObject : public Component {
public:
    enum class MoveType { Spin };
    friend constexpr auto EnumNames(MoveType) { return "Spin"; }

    static void Describe(Description& d);

private:
    void OnStart() override;
    void OnUpdate() override;

    MoveType movementType = MoveType::Spin;
    /// Degrees a second.
    float speed = 0;
    float isFlip = 1;
};

/// Turns clockwise at a fixed pace.
class Rotate : public Component {
    void OnUpdate() override;
};

/// Follows a scrolling island a part of the way, for parallax.
class IslandFollow : public Component {
public:
    static void Describe(Description& d);

    void OnScrollValueChanged() const;

private:
    Ref<Object> island;
    float followRatio = 0.5f;
};

/// A picture with its caption.
class SetDataImageText : public Component {
public:
    static void Describe(Description& d);

    void SetData(const Sprite& sprite, const std::string& text) const;
    const Ref<Image>& Picture() const { return img; }
    const Ref<Text>& Caption() const { return txt; }

private:
    Ref<Image> img;
    Ref<Text> txt;
};

/// Goes on a tap anywhere, once it has been there for a moment.
class TapToDestroy : public Component {
    void OnStart() override;
    void OnUpdate() override;

    double timeStamp = 0;
};

class DestroyOnDisable : public Component {
    void OnDisable() override;
};

class VersionText : public Component {
    void OnStart() override;
};

/// Hides the shop's button during the first levels.
class BtnShop : public Component {
    void OnStart() override;
    Routine ShowIfUnlocked();
};

/// Marks an object whose look others change.
class ChangeMaterial : public Component {};

/// Where iOS asks whether it may track; no other platform has such a question.
class ATTPermissionRequest : public Component {};

}  // namespace lumen
