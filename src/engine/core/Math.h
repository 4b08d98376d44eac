#pragma once

#include <cmath>
#include <optional>
#include <string_view>

#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>

namespace lumen {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// Pixels of the 1920 x 1080 layout in one unit of the 16 x 9 world.
constexpr float pixelsPerUnit = 120;
constexpr float radiansPerDegree = 3.14159265f / 180;

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

constexpr float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

inline float Length(Vec2 vector) {
    return std::sqrt(vector.x * vector.x + vector.y * vector.y);
}

/// Distance in the plane: z only says what is drawn in front.
inline float Distance(Vec2 a, Vec2 b) {
    return Length(b - a);
}

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 size, Vec2 pivot) { return {-size * pivot, size * (1.0f - pivot)}; }

    Vec2 Size() const { return max - min; }
    /// The point at `fraction` of the way from `min` to `max`.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    Vec2 Center() const { return At(Vec2(0.5f)); }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    Rect Intersection(const Rect& other) const {
        return {{std::fmax(min.x, other.min.x), std::fmax(min.y, other.min.y)},
                {std::fmin(max.x, other.max.x), std::fmin(max.y, other.max.y)}};
    }
    bool operator==(const Rect&) const = default;
};

/// A mapping of the plane that may move, turn, scale and mirror.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0};

    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 operator*(Vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }
    Affine operator*(const Affine& inner) const {
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
                *this * inner.origin};
    }
    /// The upright box around the mapped `rect`.
    Rect operator*(const Rect& rect) const;

    bool IsFlat() const { return xAxis.x * yAxis.y == xAxis.y * yAxis.x; }
    /// A flat mapping has no inverse; it gives one that only undoes the move.
    Affine Inverse() const;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color FromHex(unsigned rgb, float alpha = 1) {
        return {static_cast<float>(rgb >> 16 & 255) / 255, static_cast<float>(rgb >> 8 & 255) / 255,
                static_cast<float>(rgb & 255) / 255, alpha};
    }

    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

constexpr Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace lumen
