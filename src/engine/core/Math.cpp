/*
 * Builds and inverts mappings of the plane, finds the box around a mapped rectangle, and parses
 * hex colors.
 */
#include "engine/core/Math.h"

#include <charconv>

#include <glm/common.hpp>

namespace lumen {

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(degrees * radiansPerDegree);
    const float cosine = std::cos(degrees * radiansPerDegree);
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Rect Affine::operator*(const Rect& rect) const {
    const Vec2 center = *this * rect.Center();
    // Absolute axes give the reach whatever the turn or mirroring: a 4 x 2 rect turned by 90
    // degrees reaches (1, 2) from its center.
    const Vec2 reach = (glm::abs(xAxis) * rect.Size().x + glm::abs(yAxis) * rect.Size().y) / 2.0f;
    return {center - reach, center + reach};
}

Affine Affine::Inverse() const {
    if (IsFlat()) return {.origin = -origin};
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
    // `inverse.origin` is still zero here, so the product applies the axes alone.
    inverse.origin = -(inverse * origin);
    return inverse;
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return {};
    unsigned digits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) return {};
    // "#ff000080" is read as 0xff000080: shifting by 8 leaves the color 0xff0000, and the low byte
    // gives alpha 128 / 255.
    return text.size() == 7 ? FromHex(digits) : FromHex(digits >> 8, static_cast<float>(digits & 255) / 255);
}

}  // namespace lumen
