#pragma once

#include <span>

#include "engine/draw/Display.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Visual.h"

struct SDL_Renderer;

namespace lumen {

/// Turns what visuals draw into batches of triangles, and keeps their textures.
class Painter {
public:
    /// A point in the object's pixels, and the point of the picture shown there: (0, 0) is its bottom left.
    struct Corner {
        Vec2 position;
        Vec2 source;
    };
    static constexpr Rect wholePicture{{0, 0}, {1, 1}};

    explicit Painter(SDL_Renderer* renderer);
    ~Painter();

    /// Brings the window up to date. The stage is drawn on a canvas of the window's size, again only where
    /// it changed since the frame last drawn, and the canvas is copied to the window unless the window holds
    /// it already and `always` is false. The pictures shown for the first time are decoded a few at once.
    FrameShown PaintFrame(bool always);
    /// Draws the whole stage next time, as the canvas's pixels may be lost.
    void Forget();
    /// Makes every texture again, as after the graphics device was reset.
    void ForgetTextures();
    /// Copies the canvas to the window next time, though nothing changed, as the window's pixels may be lost.
    void ForgetWindow();

    /// An empty sprite paints plain colour.
    void Quad(const Sprite& sprite, const Rect& rect, Color color, const Rect& source = wholePicture);
    /// A fan of triangles around the first corner.
    void Fan(const Sprite& sprite, std::span<const Corner> corners, Color color);

    /// Replaces the look that the object inherited, for the rest of this visual.
    void SetLook(Look look);
    /// Moves, turns and scales what the visual draws next, within its own pixels.
    void SetLocalTransform(const Affine& local);
    /// How many window pixels one of the object's pixels covers.
    float Magnification() const;
    /// Moves what is drawn next so that this height falls on a row of window pixels, if it is upright.
    void SnapToRow(float y);

private:
    struct Batch;
    std::unique_ptr<Batch> batch;
};

}  // namespace lumen
