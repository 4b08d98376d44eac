#pragma once

#include "engine/content/Description.h"
#include "engine/draw/Visual.h"
#include "engine/text/TextLayout.h"

namespace lumen {

/// Draws a text. On an object with a size it wraps and shrinks to fit; taps pass through it.
class Text : public Visual {
public:
    static constexpr Color ink = Color::FromHex(0x4a2f3d);

    static void Describe(Description& d);

    void SetText(std::string value);
    void SetText(int number) { SetText(std::to_string(number)); }
    /// Shows a text of the tables, and follows a change of language.
    void SetKey(std::string textKey) { key.name = std::move(textKey); }
    std::string GetText() const;

    const TextLayout& Layout() const { return Layout(Owner().LocalRect()); }

    void Draw(Painter& painter, const DrawState& state) override;
    Rect Bounds(const Rect& rect) const override { return rect.IsEmpty() ? Layout(rect).bounds : rect; }

    float fontSize = 36;
    Color color = ink;
    bool outlined = false;
    Color outlineColor = ink;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
    /// Shows tags as they are, and leaves out marks that would turn the direction; for what a player or a
    /// server wrote.
    bool plain = false;
    /// Multiplied into the characters of the layout, in order, as far as the list goes.
    std::vector<Color> characterTints;

private:
    const TextLayout& Layout(const Rect& box) const;

    std::string text;
    TextKey key;
    mutable TextLayout layout;
};

}  // namespace lumen
