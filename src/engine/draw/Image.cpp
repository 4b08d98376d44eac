/*
 * Turns a picture and a rectangle into quads and fans for the `Painter`, and decides whether a
 * point hits the picture. `Bounds` gives the area covered, and both `Draw` and `Catches` start
 * from it, so that taps follow what is seen. `Draw` limits that area by `fillAmount`; whole,
 * sliced and tiled pictures then all pass through `DrawCut`, while a partial radial fill is a fan
 * of its own. The alpha map for taps is built when first needed and kept until the sprite changes.
 */
#include "engine/draw/Image.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/content/Description.h"
#include "engine/draw/Painter.h"

namespace lumen {

/// A picture's alpha, coarser than its pixels: fine enough for a finger.
struct Image::AlphaMap {
    static constexpr int cell = 4;

    explicit AlphaMap(Sprite source) : sprite(std::move(source)) {
        // A picture that cannot be decoded becomes one transparent pixel, so that there is always
        // a cell to look up.
        const Bitmap bitmap = sprite->Decode().value_or(Bitmap(1, 1));
        // Rounds up to match the loops below: a width of 10 samples x at 0, 4 and 8, which is 3
        // columns.
        columns = (bitmap.width + cell - 1) / cell;
        rows = (bitmap.height + cell - 1) / cell;
        for (int y = 0; y < bitmap.height; y += cell) {
            for (int x = 0; x < bitmap.width; x += cell) alphas.push_back(bitmap.At(x, y)[3]);
        }
    }

    float At(Vec2 fraction) const {
        const int column = std::clamp(static_cast<int>(fraction.x * columns), 0, columns - 1);
        // Fractions count from the bottom and rows from the top. The clamp is for a fraction of
        // exactly 1 or 0, which would land one past the end.
        const int row = std::clamp(static_cast<int>((1 - fraction.y) * rows), 0, rows - 1);
        return alphas.at(row * columns + column) / 255.0f;
    }

    Sprite sprite;
    int columns, rows;
    std::vector<uint8_t> alphas;
};

void Image::Describe(Description& d) {
    Visual::Describe(d);
    d.Optional("sprite", &Image::sprite);
    d.Field("color", &Image::color);
    d.Field("look", &Image::look);
    d.Field("mode", &Image::mode);
    d.Field("fill", &Image::fill);
    d.Field("fillAmount", &Image::fillAmount);
    d.Field("offset", &Image::offset);
    d.Field("tapAlphaThreshold", &Image::tapAlphaThreshold);
    d.Field("part", &Image::part);
}

// Needs a sprite in `Fit` mode, so callers rule out a missing one first.
bool Image::IsSliced() const {
    return mode == Mode::Fit && sprite->lowBorder + sprite->highBorder != Vec2(0);
}

Rect Image::Bounds(const Rect& rect) const {
    if (mode == Mode::Solid) return rect;
    if (!sprite) return {};
    if (rect.Size() == Vec2(0)) return Rect::Around(sprite->size, sprite->pivot);
    if (mode != Mode::Fit || IsSliced()) return rect;
    const Vec2 room = rect.Size() / sprite->size;
    // A picture of 200 by 100 in a square of 100 has room for 0.5 and 1; the smaller wins, giving
    // 100 by 50 in the centre.
    const Vec2 half = sprite->size * std::min(room.x, room.y) / 2.0f;
    return {rect.Center() - half, rect.Center() + half};
}

bool Image::Catches(Vec2 point, const DrawState& state) const {
    const Rect bounds = Bounds(state.rect);
    if (!state.isInCanvas || !bounds.Contains(point)) return false;
    if (tapAlphaThreshold <= 0 || !sprite) return true;
    // Building the map decodes the picture, so it waits until the cheaper tests have passed.
    if (!alphaMap || alphaMap->sprite != sprite) alphaMap = std::make_shared<AlphaMap>(sprite);
    return alphaMap->At((point - bounds.min) / bounds.Size()) >= tapAlphaThreshold;
}

void Image::Draw(Painter& painter, const DrawState& state) {
    const Rect bounds = Bounds(state.rect);
    // Written as a negation so that a NaN draws nothing too.
    if (bounds.IsEmpty() || !(fillAmount > 0)) return;
    if (look != Look::Normal) painter.SetLook(look);
    if (fill == Fill::Radial && fillAmount < 1) return DrawRadial(painter, bounds);

    Rect shown = bounds;
    const int axis = fill == Fill::Vertical;
    // With x from 10 to 50, a fill of 0.25 ends at 20.
    if (fillAmount < 1) shown.max[axis] = bounds.At(Vec2(fillAmount))[axis];
    if (mode == Mode::Solid) return painter.Quad({}, shown, color);
    if (mode == Mode::Tile) return DrawTiled(painter, bounds, shown);
    if (IsSliced()) return DrawSliced(painter, bounds, shown);
    DrawCut(painter, bounds, Painter::wholePicture, shown);
}

// Trims the source by the same share as the piece, so that a partial fill uncovers the picture
// instead of squeezing it. Empty pieces return before the division by their size.
void Image::DrawCut(Painter& painter, const Rect& piece, const Rect& source, const Rect& shown) const {
    const Rect cut = piece.Intersection(shown);
    if (cut.IsEmpty()) return;
    const auto sourceAt = [&](Vec2 point) { return source.At((point - piece.min) / piece.Size()); };
    painter.Quad(sprite, cut, color, {sourceAt(cut.min), sourceAt(cut.max)});
}

void Image::DrawSliced(Painter& painter, const Rect& bounds, const Rect& shown) const {
    // Borders that do not fit shrink together, so that corners stay round.
    const Vec2 room = bounds.Size() / glm::max(sprite->lowBorder + sprite->highBorder, Vec2(1));
    // Borders of 20 and 20 in a width of 30 shrink by 0.75 to 15 each, which leaves no middle.
    const float shrink = std::min({1.0f, room.x, room.y});
    const Vec2 lines[] = {bounds.min, bounds.min + sprite->lowBorder * shrink,
                          bounds.max - sprite->highBorder * shrink, bounds.max};
    // These stay unshrunk, so a smaller corner still shows its whole picture.
    const Vec2 sources[] = {Vec2(0), sprite->lowBorder / sprite->size,
                            1.0f - sprite->highBorder / sprite->size, Vec2(1)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const Vec2* grid) {
                return Rect{{grid[column].x, grid[row].y}, {grid[column + 1].x, grid[row + 1].y}};
            };
            DrawCut(painter, cell(lines), cell(sources), shown);
        }
    }
}

void Image::DrawTiled(Painter& painter, const Rect& bounds, const Rect& shown) const {
    const Vec2 tile = sprite->size;
    // `glm::mod` is never negative here, so the first tile starts at or before the edge. With
    // tiles of 32, an offset of 40 starts 24 before it, and -8 starts 8 before it.
    const Vec2 first = bounds.min + glm::mod(offset, tile) - tile;
    const Vec2 count = glm::ceil((bounds.max - first) / tile);
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Vec2 place(column, row);
            DrawCut(painter, {first + tile * place, first + tile * (place + 1.0f)}, Painter::wholePicture,
                    shown);
        }
    }
}

void Image::DrawRadial(Painter& painter, const Rect& bounds) const {
    std::vector<Painter::Corner> fan{{bounds.Center(), Vec2(0.5f)}};
    const auto addEdgeAt = [&](float turn) {
        const Vec2 direction(std::sin(turn * 360 * radiansPerDegree),
                             std::cos(turn * 360 * radiansPerDegree));
        // Dividing by the larger part pushes the direction out to the edge of the unit square: an
        // eighth of a turn reaches (1, 1).
        const Vec2 edge = 0.5f + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
        fan.push_back({bounds.At(edge), edge});
    };
    addEdgeAt(0);
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
        // Without the corners passed on the way, the fan would cut straight across them. A fill of
        // 0.5 takes those at 0.125 and 0.375; one equal to the fill is left to the last edge
        // point.
        if (corner < fillAmount) addEdgeAt(corner);
    }
    addEdgeAt(fillAmount);
    painter.Fan(sprite, fan, color);
}

}  // namespace lumen
