/*
 * Finds a font for each character, renders its glyph at several times the wanted size, averages it
 * down and packs it on shared 1024-pixel pages. Faces are cached by character, and glyphs by
 * character, size and stroke. The font handles are shared and carry a size and an outline, which
 * have to be set before each use. BeginFrame may empty the glyph cache, so a reference from Render
 * holds only until then.
 */
#include "engine/text/Fonts.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <tuple>
#include <unordered_map>
#include <utility>

#include <SDL_ttf.h>

namespace lumen {
namespace {

/// In the order they are tried; the build finds the files. Korean has a typeface made for it, whose syllables
/// sit evenly; the last one is a wide net for the letters that a player may type and no other draws.
constexpr std::array fontFiles = {LUMEN_FONT_MAIN, LUMEN_FONT_JAPANESE, LUMEN_FONT_HANGUL,
                                  LUMEN_FONT_FALLBACK};
// Advances come in whole pixels, so measuring at this size makes them good to 1/256 em.
constexpr int measuringSize = 256;
constexpr int pageSide = 1024;
// Checked only between frames; a single frame may go past it.
constexpr size_t mostPages = 6;

/// The inked part of a rendered glyph.
struct Ink {
    // Outside the ink everything is clear, so Render can sample margins without testing bounds.
    uint8_t At(int x, int y) const {
        return x < 0 || y < 0 || x >= width || y >= height ? 0 : alphas[y * width + x];
    }

    int width = 0, height = 0;
    std::vector<uint8_t> alphas;
};

// Trims the surface to the box of its non-zero alphas. A blank glyph, or one that fails to render,
// gives an ink of width 0.
Ink RenderInk(TTF_Font* font, char32_t character) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), &SDL_FreeSurface);
    if (!surface) return {};
    const auto alphaAt = [&](int x, int y) {
        const auto* row =
            static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
        // Blended surfaces are 32-bit ARGB, with alpha in the top byte.
        return static_cast<uint8_t>(reinterpret_cast<const uint32_t*>(row)[x] >> 24);
    };
    int left = surface->w, right = -1, top = surface->h, bottom = -1;
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0) return {};
    Ink ink{right - left + 1, bottom - top + 1, {}};
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) ink.alphas.push_back(alphaAt(x, y));
    }
    return ink;
}

}  // namespace

struct Fonts::Store {
    struct Face {
        TTF_Font* font;
        float advance;
    };

    TTF_Font* Open(size_t index);
    const Face& FaceOf(char32_t character);
    /// Finds room on a page, and returns the top left corner of it.
    std::pair<int, int> Reserve(int width, int height);

    std::array<TTF_Font*, fontFiles.size()> fonts{};
    std::unordered_map<char32_t, Face> faces;
    // The stroke is in enlarged pixels, so growths that round to the same stroke share a glyph. A
    // map keeps references to its entries valid while others are added.
    std::map<std::tuple<char32_t, int, int>, Glyph> glyphs;
    std::vector<std::shared_ptr<Picture>> pages;
    // The free spot on the last page: glyphs go left to right along a shelf, and the next shelf
    // starts below the tallest of them.
    int penX = 0, shelfY = 0, shelfHeight = 0;
};

TTF_Font* Fonts::Store::Open(size_t index) {
    if (!fonts[index]) {
        fonts[index] = TTF_OpenFont(fontFiles[index], measuringSize);
        if (!fonts[index]) throw std::runtime_error(std::string("Cannot open the font ") + fontFiles[index]);
        // Hinting would bend shapes to each size's pixel grid, and advances measured at one size
        // would no longer fit the others.
        TTF_SetFontHinting(fonts[index], TTF_HINTING_NONE);
    }
    return fonts[index];
}

const Fonts::Store::Face& Fonts::Store::FaceOf(char32_t character) {
    if (const auto found = faces.find(character); found != faces.end()) return found->second;
    // Fonts open only when the ones before them lack the character. If none has it, the index ends
    // at the font count and wraps to 0, so the main font stands in.
    size_t index = 0;
    while (index < fonts.size() && !TTF_GlyphIsProvided32(Open(index), character)) ++index;
    TTF_Font* font = Open(index % fonts.size());
    int advance = 0;
    // Render leaves the font at another size.
    TTF_SetFontSize(font, measuringSize);
    TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &advance);
    return faces[character] = {font, static_cast<float>(advance) / measuringSize};
}

// Needs a width and height of at most pageSide, which Render checks first. At pen 1000, a glyph 40
// wide would end at 1040, past 1024, so it starts a new shelf.
std::pair<int, int> Fonts::Store::Reserve(int width, int height) {
    if (penX + width > pageSide) {
        penX = 0;
        shelfY += std::exchange(shelfHeight, 0);
    }
    // Earlier pages are not filled up later, so the reserved room is on the last page.
    if (pages.empty() || shelfY + height > pageSide) {
        auto& page = pages.emplace_back(std::make_shared<Picture>());
        page->bitmap.emplace(pageSide, pageSide);
        page->isWhite = true;
        penX = shelfY = shelfHeight = 0;
    }
    shelfHeight = std::max(shelfHeight, height);
    return {std::exchange(penX, penX + width), shelfY};
}

Fonts::Fonts() : store(std::make_unique<Store>()) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("Cannot draw text: ") + TTF_GetError());
}

Fonts::~Fonts() {
    // The fonts have to be closed before the library shuts down.
    for (TTF_Font* font : store->fonts) TTF_CloseFont(font);
    TTF_Quit();
}

bool Fonts::HasGlyph(char32_t character) {
    // FaceOf falls back to the main font for a character that none has, so the font is asked
    // again.
    return TTF_GlyphIsProvided32(store->FaceOf(character).font, character);
}

float Fonts::Advance(char32_t character) {
    return store->FaceOf(character).advance;
}

// The glyph is rendered larger and averaged down, because the stroker only grows by whole pixels.
const Fonts::Glyph& Fonts::Render(char32_t character, int pixelSize, float growth) {
    pixelSize = std::clamp(pixelSize, 4, 320);
    // Small glyphs get more samples. Size 40 has fineness 3 and an em of 120, where a growth of
    // 0.115 is 13.8, a stroke of 14.
    const int fineness = pixelSize < 32 ? 4 : pixelSize < 72 ? 3 : 2;
    const int em = pixelSize * fineness;
    const int stroke = static_cast<int>(std::lround(std::clamp(growth, 0.0f, 0.5f) * static_cast<float>(em)));
    // The entry goes in empty, and a blank or oversized glyph leaves it so; later calls then
    // return it without rendering again.
    const auto [entry, isNew] = store->glyphs.try_emplace({character, pixelSize, stroke});
    if (!isNew) return entry->second;

    // FaceOf may change the font's size, so it comes before the size is set.
    TTF_Font* font = store->FaceOf(character).font;
    int left = 0, top = 0;
    TTF_SetFontSize(font, em);
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    const Ink body = RenderInk(font, character);
    TTF_SetFontOutline(font, stroke);
    const Ink rim = stroke > 0 ? RenderInk(font, character) : Ink();
    // The outline stays with the font, and would thicken the body of the next glyph.
    TTF_SetFontOutline(font, 0);

    // Whole window pixels around the ink, with a clear one on every side and the baseline between two rows.
    const int margin = stroke + fineness;
    // Top edge above the baseline, rounded up to a multiple of fineness: top 80, margin 5,
    // fineness 3 and em 120 give 207 - 120 = 87. Adding em keeps the dividend positive for ink
    // below the baseline, as division rounds towards zero.
    const int above = (top + margin + em + fineness - 1) / fineness * fineness - em;
    // The extra pixel covers what the division drops: ink 61 wide with margins of 5 is 71 samples,
    // and 24 pixels hold 72.
    const int width = (body.width + 2 * margin) / fineness + 1;
    const int height = (above - top + body.height + margin) / fineness + 1;
    if (body.width == 0 || std::max(width, height) > pageSide) return entry->second;

    const auto [pageX, pageY] = store->Reserve(width, height);
    Picture& page = *store->pages.back();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int sum = 0;
            for (int sample = 0; sample < fineness * fineness; ++sample) {
                const int inkX = x * fineness + sample % fineness - margin;
                const int inkY = y * fineness + sample / fineness - (above - top);
                // Both inks were trimmed on their own, so the rim is centred on the body: at
                // widths 65 and 61 it is read 2 further in. The larger alpha wins, so overlaps do
                // not add up.
                sum += std::max(body.At(inkX, inkY), rim.At(inkX + (rim.width - body.width) / 2,
                                                            inkY + (rim.height - body.height) / 2));
            }
            uint8_t* pixel = page.bitmap->At(pageX + x, pageY + y);
            // Clear pixels are white too; only alpha carries the shape.
            std::fill_n(pixel, 3, 255);
            pixel[3] = sum / (fineness * fineness);
        }
    }
    ++page.revision;
    // Bitmap rows run down but the source rectangle is measured from the bottom: row 100 with
    // height 30 spans 894 to 924. Bounds are divided by em, so they fit any font size.
    return entry->second = {Sprite(store->pages.back()),
                            {Vec2(pageX, pageSide - pageY - height) / float{pageSide},
                             Vec2(pageX + width, pageSide - pageY) / float{pageSide}},
                            {Vec2(left - margin, above - height * fineness) / static_cast<float>(em),
                             Vec2(left - margin + width * fineness, above) / static_cast<float>(em)}};
}

// Glyphs point into the pages, so both go together. Faces stay, as they do not depend on pages,
// and Reserve resets the pen when it finds no page.
void Fonts::BeginFrame() {
    if (store->pages.size() <= mostPages) return;
    store->glyphs.clear();
    store->pages.clear();
}

}  // namespace lumen
