#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace lumen {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

constexpr auto EnumNames(Align) {
    return "Left Center Right";
}
constexpr auto EnumNames(VerticalAlign) {
    return "Top Middle Bottom";
}

/// A text set in a box: wrapped to its width, and shrunk until it fits. An empty box bounds nothing.
struct TextLayout {
    struct Request {
        /// May hold `<color=#rrggbb>` and `</color>`, unless it is `plain`: then the tags are letters, and
        /// marks that turn the direction are left out.
        std::string text;
        float fontSize = 0;
        Rect box;
        Align align = Align::Center;
        VerticalAlign verticalAlign = VerticalAlign::Middle;
        bool wrap = true;
        bool plain = false;
        bool operator==(const Request&) const = default;
    };

    struct Character {
        /// Not a blank or a line break.
        bool IsVisible() const { return code > U' '; }

        char32_t code;
        std::optional<Color> taggedColor;
        /// On the baseline.
        Vec2 pen{0};
    };

    TextLayout() = default;
    explicit TextLayout(Request request);

    Request request;
    std::vector<Character> characters;
    /// After shrinking.
    float fontSize = 0;
    Rect bounds;
    int lineCount = 0;
    /// Even the smallest size does not fit.
    bool overflows = false;
};

}  // namespace lumen
