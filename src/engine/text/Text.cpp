#include "engine/text/Text.h"

#include "engine/draw/Painter.h"
#include "engine/draw/Screen.h"
#include "engine/text/Fonts.h"
#include "engine/text/Localization.h"

namespace lumen {
namespace {

// In ems. The typeface's own bold is too light for the look.
constexpr float extraWeight = 0.016f;
constexpr float outlineWidth = 0.115f;

/// At rest a text gets glyphs of exactly its size; while it pops or shrinks it borrows one of a few.
int GlyphSize(float fontSize, float magnification) {
    const float atRest = Use<Screen>().PixelsPerUnit() / pixelsPerUnit;
    const float scale = magnification / atRest;
    const float step = scale > 1.2f ? std::ceil(scale * 2) / 2 : scale > 0.6f ? 1 : 0.5f;
    return static_cast<int>(std::lround(std::fmin(fontSize * atRest * step, 1000.0f)));
}

}  // namespace

void Text::Describe(Description& d) {
    Visual::Describe(d);
    d.Field("text", &Text::text);
    d.Field("key", &Text::key);
    d.Field("fontSize", &Text::fontSize);
    d.Field("color", &Text::color);
    d.Field("outlined", &Text::outlined);
    d.Field("outlineColor", &Text::outlineColor);
    d.Field("align", &Text::align);
    d.Field("verticalAlign", &Text::verticalAlign);
    d.Field("wrap", &Text::wrap);
    d.Field("plain", &Text::plain);
}

void Text::SetText(std::string value) {
    text = std::move(value);
    key = {};
}

std::string Text::GetText() const {
    return key.name.empty() ? text : Localize(key.name);
}

const TextLayout& Text::Layout(const Rect& box) const {
    TextLayout::Request request{GetText(), fontSize, box, align, verticalAlign, wrap, plain};
    if (request != layout.request) layout = TextLayout(std::move(request));
    return layout;
}

void Text::Draw(Painter& painter, const DrawState& state) {
    const TextLayout& set = Layout(state.rect);
    if (set.characters.empty()) return;
    Fonts& fonts = Use<Fonts>();
    const int glyphSize = GlyphSize(set.fontSize, painter.Magnification());
    // New glyphs are all made before any is drawn, so that their page is uploaded once.
    for (const auto& character : set.characters) {
        if (!character.IsVisible()) continue;
        fonts.Render(character.code, glyphSize, extraWeight);
        if (outlined) fonts.Render(character.code, glyphSize, outlineWidth);
    }
    // Under a mirrored figure the text still reads from the left.
    const bool isMirrored =
        state.toWorld.xAxis.x * state.toWorld.yAxis.y < state.toWorld.xAxis.y * state.toWorld.yAxis.x;
    if (isMirrored) painter.SetLocalTransform(Affine::From({2 * set.bounds.Center().x, 0}, 0, {-1, 1}));
    painter.SnapToRow(set.characters.front().pen.y);

    for (const bool isOutline : {true, false}) {
        for (size_t index = 0; index < set.characters.size() && (outlined || !isOutline); ++index) {
            const auto& character = set.characters[index];
            if (!character.IsVisible()) continue;
            const Fonts::Glyph& glyph =
                fonts.Render(character.code, glyphSize, isOutline ? outlineWidth : extraWeight);
            const Color base =
                isOutline ? outlineColor * Color{1, 1, 1, color.a} : character.taggedColor.value_or(color);
            painter.Quad(glyph.page,
                         {character.pen + glyph.bounds.min * set.fontSize,
                          character.pen + glyph.bounds.max * set.fontSize},
                         index < characterTints.size() ? base * characterTints[index] : base, glyph.source);
        }
    }
}

}  // namespace lumen
