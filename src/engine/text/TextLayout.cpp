/*
 * Turns a request into characters with pen positions. The text is decoded and its break chances
 * found once; then lines are broken anew at each smaller size until they fit, and last the pens
 * are set line by line. Advances and line widths are in ems, and are multiplied by the font size
 * where they meet the box. Y grows upwards, so each further line has a lower baseline.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <span>

#include "engine/Application.h"
#include "engine/core/Strings.h"
#include "engine/text/Fonts.h"
#include "engine/text/LineBreaks.h"

namespace lumen {
namespace {

// In ems.
constexpr float lineHeight = 1.25f;
constexpr float middleAboveBaseline = 0.37f;

// From 36 the sizes run 34.2, 32.5 and so on. The first at or below 40% is the last one tried: the
// eighteenth step, about 14.3.
constexpr float shrinkStep = 0.95f;
constexpr float smallestShare = 0.4f;
/// In ems: how far a text keeps from each side of its box that it is not aligned to, so that a word that
/// fills its box is broken or shrunk before it touches the box's edge.
constexpr float edgeClearance = 0.2f;
constexpr char32_t softHyphen = U'\u00ad';

struct Line {
    size_t begin, end;
    /// In ems, without the blank it was broken at.
    float width;
};

/// The marks and embeddings that turn the direction of what follows. Lines here always run left to right, so
/// in what a player or a server wrote they could only hide or reorder letters.
bool TurnsDirection(char32_t code) {
    return code == U'\u061c' || code == U'\u200e' || code == U'\u200f' ||
           (code >= U'\u202a' && code <= U'\u202e') || (code >= U'\u2066' && code <= U'\u2069');
}

// A `<color=` with no `>` after it stays as letters. Colors do not nest: a closing tag leaves no
// color, whatever was open before.
std::vector<TextLayout::Character> ReadCharacters(const TextLayout::Request& request) {
    constexpr std::u32string_view open = U"<color=", close = U"</color>";
    const std::u32string text = DecodeUtf8(request.text);
    std::vector<TextLayout::Character> characters;
    std::optional<Color> color;
    for (std::u32string_view rest = text; !rest.empty();) {
        const size_t tagEnd = !request.plain && rest.starts_with(open) ? rest.find(U'>') : rest.npos;
        if (tagEnd != rest.npos) {
            color = Color::Parse(EncodeUtf8(rest.substr(open.size(), tagEnd - open.size())));
            rest.remove_prefix(tagEnd + 1);
        } else if (!request.plain && rest.starts_with(close)) {
            color.reset();
            rest.remove_prefix(close.size());
        } else {
            if (!request.plain || !TurnsDirection(rest.front())) characters.push_back({rest.front(), color});
            rest.remove_prefix(1);
        }
    }
    return characters;
}

float AdvanceOf(char32_t code) {
    return code < U' ' || code == softHyphen ? 0 : Use<Fonts>().Advance(code);
}

/// A line broken at a soft hyphen shows a hyphen there.
float HyphenAt(std::span<const TextLayout::Character> characters, size_t lineEnd) {
    return lineEnd > 0 && characters[lineEnd - 1].code == softHyphen ? Use<Fonts>().Advance(U'-') : 0;
}

// Fills a line until it is too wide, then goes back to the last chance it passed. A chance at an
// index means a break before that character. An empty text still gives one empty line, and a
// stretch with no chance in it may stay too wide.
std::vector<Line> BreakLines(std::span<const TextLayout::Character> characters,
                             const std::vector<LineBreaks::Chance>& chances, float widest) {
    std::vector<Line> lines;
    Line line{0, 0, 0};
    std::optional<Line> upToBreak, upToLastResort;
    float pen = 0;
    for (size_t index = 0; index < characters.size(); ++index) {
        const char32_t code = characters[index].code;
        if (index > line.begin && chances[index] == LineBreaks::Chance::Good) {
            upToBreak = line;
            upToBreak->width += HyphenAt(characters, index);
        }
        if (index > line.begin && chances[index] == LineBreaks::Chance::LastResort) upToLastResort = line;
        pen += AdvanceOf(code);
        line.end = index + 1;
        // Blanks move the pen but not the width, so a trailing one cannot make its line too wide.
        if (characters[index].IsVisible()) line.width = pen;
        if (code == U'\n' || (line.width > widest && (upToBreak || upToLastResort))) {
            lines.push_back(code == U'\n' ? line : upToBreak.value_or(upToLastResort.value_or(line)));
            line = {lines.back().end, lines.back().end, 0};
            // The loop's increment brings the index to the new line's start, and what was read
            // past the break is measured again: at 8 with a break before 5, it goes on from 5.
            index = line.begin - 1;
            upToBreak.reset();
            upToLastResort.reset();
            pen = 0;
        }
    }
    lines.push_back(line);
    return lines;
}

}  // namespace

// Reads the member, since `given` has been moved from; so `request` must stay declared before
// `characters`.
TextLayout::TextLayout(Request given) : request(std::move(given)), characters(ReadCharacters(request)) {
    const Vec2 room = request.box.Size();
    std::u32string codes;
    for (const Character& character : characters) codes.push_back(character.code);
    const std::vector<LineBreaks::Chance> chances = Use<LineBreaks>().Find(codes);
    std::vector<Line> lines;
    Vec2 extent{0};
    const float clearedSides = request.align == Align::Center ? 2 : 1;
    for (fontSize = request.fontSize;; fontSize *= shrinkStep) {
        const float width = room.x - clearedSides * edgeClearance * fontSize;
        // Centered at size 36 in a box 200 wide, 14.4 goes to clearance and 185.6 is left, about
        // 5.2 ems. Without wrapping, line feeds alone end a line.
        lines = BreakLines(characters, chances, request.wrap && room.x > 0 ? width / fontSize : INFINITY);
        extent = Vec2(std::ranges::max(lines, {}, &Line::width).width,
                      static_cast<float>(lines.size() - 1) * lineHeight + 1) *
                 fontSize;
        overflows = (room.x > 0 && extent.x > width) || (room.y > 0 && extent.y > room.y);
        if (!overflows || fontSize <= request.fontSize * smallestShare) break;
    }

    // Left, Center and Right become 0, 0.5 and 1; Top, Middle and Bottom become 1, 0.5 and 0.
    const Vec2 side(static_cast<float>(request.align) / 2, 1 - static_cast<float>(request.verticalAlign) / 2);
    const Vec2 anchor = request.box.At(side);
    bounds = {anchor - extent * side, anchor + extent * (1.0f - side)};
    lineCount = static_cast<int>(lines.size());
    float baseline = bounds.max.y - (0.5f + middleAboveBaseline) * fontSize;
    for (const Line& line : lines) {
        // Done once the size is settled, since another size may break elsewhere. The advance below
        // then matches the hyphen already counted in the line's width.
        if (&line != &lines.back() && HyphenAt(characters, line.end) > 0)
            characters[line.end - 1].code = U'-';
        float x = anchor.x - line.width * fontSize * side.x;
        for (size_t index = line.begin; index < line.end; ++index) {
            characters[index].pen = {x, baseline};
            x += AdvanceOf(characters[index].code) * fontSize;
        }
        baseline -= lineHeight * fontSize;
    }
}

}  // namespace lumen
