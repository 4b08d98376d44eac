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

/// A text set in a box: broken into lines that fit its width, and only then, if they are too many for its
/// height, shrunk until it fits, clear of the box's edges. A soft hyphen (U+00AD) marks where a long word may
/// break, with a hyphen shown there. An empty box bounds nothing.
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
        /// Not a blank, a line break or a soft hyphen that no line ends at.
        bool IsVisible() const { return code > U' ' && code != U'\u00ad'; }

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
