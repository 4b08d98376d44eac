#pragma once

#include "engine/draw/Sprite.h"

namespace lumen {

/// The game's typeface with its fallbacks. Glyphs are rendered at the size they have in the window.
class Fonts {
public:
    struct Glyph {
        Sprite page;
        Rect source;
        /// Around the pen on the baseline, in ems.
        Rect bounds;
    };

    Fonts();
    ~Fonts();

    bool HasGlyph(char32_t character);
    /// In ems.
    float Advance(char32_t character);
    /// The glyph for an em of that many window pixels, grown all round by `growth` ems.
    const Glyph& Render(char32_t character, int pixelSize, float growth);

    /// Starts afresh when sizes that are no longer shown have filled too many pages.
    void BeginFrame();

private:
    struct Store;
    std::unique_ptr<Store> store;
};

}  // namespace lumen
