#pragma once

#include "engine/scene/Object.h"

namespace lumen {

class Painter;

/// A material look.
enum class Look { Normal, Greyed, Pressed, Glowing };

constexpr auto EnumNames(Look) {
    return "Normal Greyed Pressed Glowing";
}

/// What an object is drawn with. It is handed down the hierarchy.
struct DrawState {
    Affine toWorld;
    /// The object's rectangle, in its own pixels.
    Rect rect;
    /// In the world.
    Rect clip;
    float alpha = 1;
    Look look = Look::Normal;
    /// The sort group, or none.
    int group = -1;
    bool isInCanvas = false;
    bool blocksTaps = true;
};

/// A component that takes part in drawing or in catching taps.
class Visual : public Component {
public:
    Visual* AsVisual() final { return this; }

    /// Changes how this object, and all below it, is drawn.
    virtual void Prepare(DrawState&) const {}
    /// Draws in the object's own pixels.
    virtual void Draw(Painter&, const DrawState&) {}
    /// Whether a tap at this point of the object's pixels stops here.
    virtual bool Catches(Vec2, const DrawState&) const { return false; }
    /// What this covers, given its object's rectangle.
    virtual Rect Bounds(const Rect& rect) const { return rect; }
};

/// An object's rectangle in its own pixels, or that of its picture if it has no size of its own.
Rect BoundsOf(const Object& object);
/// The upright box around that, in the world.
Rect WorldBoundsOf(const Object& object);

/// Bands of drawing, from back to front.
enum class Layer { Background, World, Effects, Default, Overlay, Top, System };

constexpr auto EnumNames(Layer) {
    return "Background World Effects Default Overlay Top System";
}

/// Draws everything below it as one, in hierarchy order. Groups are sorted by layer, then order, then depth:
/// smaller z is nearer, and in the world layer so is lower on the screen. A picture outside any group is a
/// group of its own in the world layer; a group inside another leaves it.
class SortGroup : public Visual {
public:
    static void Describe(Description& d);
    void Prepare(DrawState& state) const override;

    Layer layer = Layer::World;
    int order = 0;
};

/// Cuts off whatever of this object and its children lies outside its rectangle.
class Mask : public Visual {
public:
    static void Cut(DrawState& state);
    void Prepare(DrawState& state) const override { Cut(state); }
};

}  // namespace lumen
