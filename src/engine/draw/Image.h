#pragma once

#include "engine/draw/Sprite.h"
#include "engine/draw/Visual.h"

namespace lumen {

/// Draws a picture, in the world or on a canvas. On an object with no size it has its native size and
/// pivot. On a canvas it catches the taps that land on it.
class Image : public Visual {
public:
    enum class Mode {
        /// As large as fits the rectangle, keeping its shape; a picture with borders is nine-sliced.
        Fit,
        Stretch,
        /// Repeats at its native size, shifted by `offset`.
        Tile,
        /// No picture: the rectangle in plain colour.
        Solid
    };
    /// How a `fillAmount` below 1 cuts the picture: from the left, from the bottom, or clockwise from the
    /// top.
    enum class Fill { Horizontal, Vertical, Radial };

    friend constexpr auto EnumNames(Mode) { return "Fit Stretch Tile Solid"; }
    friend constexpr auto EnumNames(Fill) { return "Horizontal Vertical Radial"; }

    static void Describe(Description& d);

    void Draw(Painter& painter, const DrawState& state) override;
    bool Catches(Vec2 point, const DrawState& state) const override;
    Rect Bounds(const Rect& rect) const override;

    Sprite sprite;
    Color color;
    Look look = Look::Normal;
    Mode mode = Mode::Fit;
    Fill fill = Fill::Horizontal;
    float fillAmount = 1;
    Vec2 offset{0};
    /// Taps on pixels more transparent than this pass through.
    float tapAlphaThreshold = 0;
    /// The part of a `Figure`'s skin that this shows.
    std::string part;

private:
    struct AlphaMap;

    bool IsSliced() const;
    void DrawCut(Painter& painter, const Rect& piece, const Rect& source, const Rect& shown) const;
    void DrawSliced(Painter& painter, const Rect& bounds, const Rect& shown) const;
    void DrawTiled(Painter& painter, const Rect& bounds, const Rect& shown) const;
    void DrawRadial(Painter& painter, const Rect& bounds) const;

    mutable std::shared_ptr<const AlphaMap> alphaMap;
};

}  // namespace lumen
