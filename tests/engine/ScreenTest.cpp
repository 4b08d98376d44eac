/*
 * Drives the interface as a player would and checks what answers, how text is laid out and which
 * pixels reach the screen. Taps and drags are given in layout pixels, turned into window positions
 * and fed to Input, with frames run so that the scene can react. Names of tapped objects gather in
 * one string that a test reads and clears. The drawing tests capture the screen or ask Display
 * what it showed, so they need a frame to have run after each change.
 */
#include "engine/draw/Display.h"
#include "engine/draw/Image.h"
#include "engine/draw/Screen.h"
#include "engine/text/Text.h"
#include "engine/ui/Input.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"
#include "support/EngineTest.h"

namespace lumen {
namespace {

using testing::ElementsAre;

// Listen has to be called after each Load, since it connects to the buttons and selectables that
// exist at that moment. Two objects answering one tap would join their names and fail the
// comparison.
class Ui : public EngineTest {
protected:
    /// Points are layout pixels from the middle of the screen, y up.
    static Vec2 OnWindow(Vec2 point) { return Use<Screen>().FromWorld() * (point / pixelsPerUnit); }

    // Moves in equal steps, one frame each, and the last step lands exactly on `to` before the
    // release. More frames make the same distance a slower drag, which matters to whatever glides
    // on afterwards.
    void Drag(Vec2 from, Vec2 to, int frames = 1) const {
        Use<Input>().Press(OnWindow(from));
        for (int frame = 1; frame <= frames; ++frame) {
            Use<Input>().Move(OnWindow(Lerp(from, to, static_cast<float>(frame) / frames)));
            Frames();
        }
        Use<Input>().Release(OnWindow(to));
        Frames();
    }

    /// The name of what answered a tap there.
    std::string Tap(Vec2 point) {
        // A press and release at one point. The result also holds any name left unread from
        // earlier drags, so tests clear or check `answered` first.
        Drag(point, point);
        return std::exchange(answered, "");
    }

    void Listen(Object& scene) {
        for (Button* button : scene.FindAllBelow<Button>()) {
            button->onClick.Add(*button, [this, button] { answered += button->Owner().name; });
        }
        for (Selectable* thing : scene.FindAllBelow<Selectable>()) {
            thing->onSelect.Add(*thing, [this, thing] { answered += thing->Owner().name; });
        }
    }

    std::string answered;
};

TEST_F(Ui, ATapLandsOnWhatIsInFrontAtAnyScreenShape) {
    for (const Vec2 size : {Vec2(1024, 768), Vec2(1920, 1080), Vec2(2340, 1080), Vec2(700, 1000)}) {
        // Starts the engine anew for each window size, so the scene has to be loaded and listened
        // to again.
        Start(1, size);
        Listen(Load(R"(
- Canvas:
  children:
    - {name: Corner, anchor: top-right, position: [-50, -50], size: 100, Button: }
    - {name: Cover, position: [-100, 0], size: 100, Image: {mode: Solid}}
    - {name: Glass, position: [100, 0], size: 100, blocksTaps: false, Image: {mode: Solid}}
    - {name: Ghost, position: [0, 100], size: 100, alpha: 0, Button: }
    - {name: Round, position: [0, -100], size: 100, Image: {sprite: ui/kit/disc, tapAlphaThreshold: 0.5}, Button: }
    - {size: 20, position: [500, 0], Mask: , children: [{name: Masked, size: 100, Button: }]}
- {name: Near, position: [0, -0.1], size: 60, Selectable: }
- {name: Station, size: 400, Selectable: }
- {name: Behind, position: [6, 1.9, 0.5], size: 60, Selectable: }
- {name: Before, position: [6, 2.1, -0.5], size: 60, Selectable: })"));
        // The corner in layout pixels depends on the screen's shape. The Corner button covers the
        // 100 pixels inward from it, so 10 in hits it and 110 in misses.
        const Vec2 corner = Use<Screen>().View().max * pixelsPerUnit;
        // Cover has no button but still stops the tap, while Glass and the invisible Ghost let it
        // through to Station. The point (45, -145) is 45 off Round's middle both ways, about 64
        // from it and outside the disc's radius of 50, so its transparent corner does not count.
        // At (530, 0) the tap is inside the Masked button but outside its mask. Near beats Station
        // by standing lower at equal depth, yet at (720, 240), where Behind and Before overlap,
        // the smaller depth wins although Before stands higher.
        const std::pair<Vec2, const char*> taps[] = {
            {corner - 10.0f, "Corner"}, {corner - 110.0f, ""}, {{-100, 0}, ""},
            {{100, 0}, "Station"},      {{0, 100}, "Station"}, {{0, -100}, "Round"},
            {{45, -145}, "Station"},    {{500, 0}, "Masked"},  {{530, 0}, ""},
            {{0, 0}, "Near"},           {{720, 240}, "Before"}};
        for (const auto& [point, name] : taps)
            EXPECT_EQ(Tap(point), name) << size.x << " at " << point.x << "," << point.y;
    }
}

TEST_F(Ui, AButtonNeedsThePressToEndOnIt) {
    Object& scene = Load("- {Canvas: , children: [{name: Go, size: 200, Button: }]}");
    Listen(scene);
    // The button reaches 100 pixels each way. Leaving it before the release and entering it after
    // the press both fail, while sliding 160 pixels within it still counts as a click.
    Drag({0, 0}, {400, 0});
    Drag({400, 0}, {0, 0});
    EXPECT_EQ(answered, "");
    Drag({-80, 0}, {80, 0});
    EXPECT_EQ(std::exchange(answered, ""), "Go");
    scene.Find("Go")->Get<Button>().interactable = false;
    EXPECT_EQ(Tap({0, 0}), "");
}

TEST_F(Ui, AScrollViewTakesDragsFromItsButtonsGlidesAndStaysInBounds) {
    Object& scene = Load(R"(
- Canvas:
  children:
    - size: [300, 200]
      ScrollView: {content: List}
      children:
        - name: List
          Layout: {direction: Column, fitSize: true}
          children: [{name: A, size: 200, Button: }, {name: Hidden, active: false, size: 200}, {name: B, size: 200, Button: }, {name: C, size: 200, Button: }])");
    Listen(scene);
    ScrollView& view = *FindFirst<ScrollView>();
    // Lets the layout place the children before the first tap.
    Frames();
    EXPECT_EQ(Tap({0, 0}), "A");
    // The drag begins and ends over A, which fills the view, so A would be clicked if the view did
    // not take the press over.
    Drag({0, -50}, {0, 50}, 10);
    const float whenLetGo = view.Position();
    Run(3);
    EXPECT_EQ(answered, "");
    EXPECT_GT(view.Position(), whenLetGo + 0.1f);
    // Three active cells of 200 make a list of 600 in a view of 200, as the hidden one takes no
    // room. The wheel asks for more than the list has, and the view stops with C exactly in the
    // middle.
    Use<Input>().Wheel(-20);
    Run(3);
    EXPECT_NEAR(scene.Find("C")->WorldPosition().y, 0, 0.01);
    view.Reveal(*scene.Find("B"));
    Frames();
    EXPECT_EQ(Tap({0, 90}), "B");
}

TEST_F(Ui, ACarouselSettlesOnACell) {
    Load("- {Canvas: , Carousel: {totalCount: 3, cellWidth: 500}}");
    Carousel& carousel = *FindFirst<Carousel>();
    // Each drag starts from the cell where the last one settled. 40 pixels fall back, but 120 are
    // enough to turn one cell, though less than half of its 500. From cell 1, 900 pixels would
    // lead past the end and stop at cell 2.
    for (const auto& [distance, cell] : {std::pair{-40, 0}, {-120, 1}, {-900, 2}, {120, 1}}) {
        Drag({0, 0}, {distance, 0}, 5);
        Run(0.5);
        EXPECT_EQ(carousel.Position(), cell) << distance;
    }
}

TEST_F(Ui, TogglesSlidersAndTextFieldsTakeInput) {
    Object& scene = Load(R"(
- Canvas:
  children:
    - {name: A, position: [-200, 200], size: 80, Toggle: {isOn: true, group: ..}}
    - {name: B, position: [200, 200], size: 80, Toggle: {group: ..}}
    - {size: [400, 40], Slider: {handle: Knob}, children: [{name: Knob}]}
    - {position: [0, -200], size: [400, 80], TextInput: {label: ., maxLength: 3}, Text: })");
    Tap({200, 200});
    // A second tap on the toggle that is on does not switch it off: the group keeps one chosen.
    Tap({200, 200});
    EXPECT_TRUE(scene.Find("B")->Get<Toggle>().IsOn() && !scene.Find("A")->Get<Toggle>().IsOn());
    // The slider spans -200 to 200, so x = 100 gives 300 / 400 = 0.75. The pointer leaves the bar
    // upwards on the way, which must not end the drag.
    Drag({0, 0}, {100, 300});
    EXPECT_FLOAT_EQ(FindFirst<Slider>()->Value(), 0.75f);

    // No field has the focus yet, so this text is lost and must not turn up in the field tapped
    // next.
    Use<Input>().Type("unheard");
    Frames();
    Tap({0, -200});
    // The limit of 3 counts characters, not bytes: "aéü" is kept, x is refused, and Backspace
    // takes the whole ü.
    Use<Input>().Type("aéüx");
    Use<Input>().Key("Backspace");
    Frames();
    EXPECT_EQ(FindFirst<TextInput>()->Value(), "aé");
}

// A code is usually pasted, with the line break it was copied with, into the field that has the focus.
TEST_F(Ui, ATextFieldTakesWhatIsPastedAsOneLine) {
    Load(R"(
- Canvas:
  children:
    - {name: Code, position: [0, 200], size: [400, 80], TextInput: {label: .}, Text: }
    - {name: Other, position: [0, -200], size: [400, 80], TextInput: {label: .}, Text: })");
    std::vector<TextInput*> fields = FindAll<TextInput>();
    ASSERT_EQ(fields.size(), 2u);
    int submitted = 0;
    fields[0]->onSubmit.Add(*fields[0], [&](const std::string&) { ++submitted; });
    Use<Input>().clipboard = [] { return "GIFT-2026\r\n"; };
    Tap({0, 200});
    // Both shortcuts paste, and the plain V between them adds nothing, because letters arrive
    // through Type and not through Key. Two pastes therefore give the code twice, without its line
    // break and without submitting.
    Use<Input>().Key("Ctrl+V");
    Use<Input>().Key("V");
    Use<Input>().Key("Shift+Insert");
    Frames();
    EXPECT_EQ(fields[0]->Value(), "GIFT-2026GIFT-2026");
    EXPECT_EQ(submitted, 0);
    EXPECT_EQ(fields[1]->Value(), "");
    EXPECT_TRUE(Use<Input>().WasKeyPressed("V")) << "the key held with Ctrl is still the key";
}

TEST_F(Ui, TextBreaksThenShrinksToFitClearOfItsBox) {
    // Sets the text at size 40 in a box centred on the origin. An empty box sets no limit, which
    // widthOf below uses to measure a text's natural width.
    const auto set = [](const std::string& text, Vec2 box) {
        return TextLayout({text, 40, Rect::Around(box, Vec2(0.5f))});
    };
    const TextLayout wrapped = set("one two three four", {240, 400});
    EXPECT_EQ(wrapped.lineCount, 2);
    EXPECT_EQ(wrapped.fontSize, 40);
    // One word with no place to break can only shrink.
    const TextLayout shrunk = set("Donaudampfschiff", {220, 400});
    EXPECT_TRUE(shrunk.fontSize < 40 && shrunk.bounds.Size().x <= 220 && !shrunk.overflows);
    // Japanese has no spaces and breaks between characters: about five of 40 pixels fit into 220,
    // so twelve need three lines.
    EXPECT_EQ(set("ようこそホテルへようこそ", {220, 400}).lineCount, 3);
    // Shrinking has a limit. Where even that does not help, the layout says that it overflows.
    EXPECT_TRUE(set(std::string(200, 'w'), {220, 50}).overflows);

    // A soft hyphen is a place to break, shown as a hyphen there and as nothing elsewhere; a word breaks
    // there where the box has the height for two lines, and shrinks only where it has not.
    const auto shown = [](const TextLayout& layout) {
        // Gathers only what is drawn, so an unused soft hyphen leaves no trace and a used one
        // appears as a plain hyphen.
        std::u32string codes;
        for (const auto& character : layout.characters) {
            if (character.IsVisible()) codes += character.code;
        }
        return codes;
    };
    const auto widthOf = [&](const std::string& text) { return set(text, {}).bounds.Size().x; };
    // Wide enough for the first part with its hyphen but too narrow for the whole word, so the
    // height alone decides between breaking and shrinking: 110 holds two lines of size 40, and 60
    // does not.
    const float between = (widthOf("Donaudampf-") + widthOf("Donaudampfschiff")) / 2 + 16;
    const TextLayout hyphenated = set("Donaudampf\u00adschiff", {between, 110});
    EXPECT_EQ(hyphenated.lineCount, 2);
    EXPECT_EQ(hyphenated.fontSize, 40);
    EXPECT_EQ(shown(hyphenated), U"Donaudampf-schiff");
    const TextLayout squeezed = set("Donaudampf\u00adschiff", {between, 60});
    EXPECT_EQ(squeezed.lineCount, 1);
    EXPECT_LT(squeezed.fontSize, 40);
    EXPECT_EQ(shown(squeezed), U"Donaudampfschiff");

    // A text that would fill its box to the edge is set a little smaller, clear of it on each side that it is
    // not aligned to.
    const float natural = widthOf("Lumen");
    // The box is exactly as wide as the text, which is therefore set smaller. With 20 pixels more,
    // the size stays 40.
    const TextLayout filling = set("Lumen", {natural, 100});
    EXPECT_LT(filling.fontSize, 40);
    EXPECT_GT(filling.bounds.min.x, -natural / 2);
    EXPECT_LT(filling.bounds.max.x, natural / 2);
    EXPECT_EQ(set("Lumen", {natural + 20, 100}).fontSize, 40);

    // The finished tags vanish, while the unfinished one is shown as text. That leaves a, b, <, c
    // and the stray byte, which is not valid UTF-8 but still counts as one character.
    const TextLayout tagged = set("a<color=#ff0000>b</color><c\xff", {});
    ASSERT_EQ(tagged.characters.size(), 5u);
    EXPECT_EQ(tagged.characters[1].taggedColor, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(tagged.characters[2].taggedColor);
}

TEST_F(Ui, TheScreenShowsLayersFillsMasksAndOpacity) {
    Start(1, {480, 270});
    // The black backdrop comes last in the list but stays behind, since a canvas is drawn over the
    // world. Whatever is cut off therefore reads as pure black.
    Load(R"(
- Canvas:
  children:
    - {position: [-600, 0], size: 200, Image: {mode: Solid, color: "#ff0000", fillAmount: 0.5}}
    - {position: [-300, 0], size: 200, Image: {sprite: ui/kit/disc, color: "#00ff00", fill: Radial, fillAmount: 0.25}}
    - {size: 100, Mask: , children: [{size: 200, Image: {mode: Solid, color: "#0000ff"}}]}
    - {position: [300, 0], alpha: 0.5, children: [{size: 200, Image: {mode: Solid}}]}
    - {position: [600, 0], size: 200, Image: {sprite: ui/kit/disc, color: "#ff0000", look: Greyed}}
- {size: 3000, Image: {mode: Solid, color: "#000000"}})");
    const Bitmap screen = CaptureScreen();
    // Red, green and blue of the window pixel under a layout point, leaving out opacity.
    const auto at = [&](Vec2 point) {
        const uint8_t* pixel =
            screen.At(static_cast<int>(OnWindow(point).x), static_cast<int>(OnWindow(point).y));
        return std::vector<int>(pixel, pixel + 3);
    };
    // The half-filled square keeps its left side, -700 to -600. The radial quarter runs clockwise
    // from the top, so only the upper right of the disc is drawn. The mask reaches 50 pixels from
    // the middle, so (80, 0) is cut off although the blue image goes on to 100.
    EXPECT_THAT(at({-650, 0}), ElementsAre(255, 0, 0));
    EXPECT_THAT(at({-260, 40}), ElementsAre(0, 255, 0));
    EXPECT_THAT(at({0, 0}), ElementsAre(0, 0, 255));
    for (const Vec2 cutOff : {Vec2(-550, 0), Vec2(-260, -40), Vec2(-340, 40), Vec2(80, 0)})
        EXPECT_THAT(at(cutOff), ElementsAre(0, 0, 0));
    // White at the parent's half opacity over black gives about 255 / 2.
    EXPECT_NEAR(at({300, 0})[0], 128, 1);
    EXPECT_THAT(at({600, 0}), testing::Each(testing::AllOf(testing::Gt(0), at({600, 0})[0])));

    const std::string png = screen.EncodePng();
    EXPECT_EQ(Bitmap::Decode(png)->pixels, screen.pixels);
    // Sixty bytes hold the whole PNG header but not the whole image, so knowing the size is not
    // enough to make a picture.
    EXPECT_FALSE(Bitmap::Decode(png.substr(0, 60)));
}

// The large opaque backdrops are JPEGs: one decodes whole, at the size its header claims, and a file cut
// short is no picture.
TEST_F(Ui, AJpegDecodesWholeAndOneCutShortIsNoPicture) {
    Start(1, {480, 270});
    const std::string jpeg = Sprite::ReadFile("title/splash/backdrop");
    ASSERT_TRUE(jpeg.starts_with("\xff\xd8"));
    const std::optional<Bitmap> decoded = Bitmap::Decode(jpeg);
    ASSERT_TRUE(decoded);
    // The size can be read from the file without decoding it, and must agree with the decoded
    // bitmap. The small window does not reduce either.
    EXPECT_EQ(Bitmap::SizeOf(jpeg), std::pair(2400, 1440));
    EXPECT_EQ(std::pair(decoded->width, decoded->height), std::pair(2400, 1440));
    EXPECT_EQ(decoded->At(1200, 100)[3], 255);
    for (const size_t cut : {jpeg.size() / 2, size_t{200}, size_t{3}})
        EXPECT_FALSE(Bitmap::Decode(jpeg.substr(0, cut)));

    // A file from outside may stand a padding byte before its frame of 65500 x 65500, and hide a small frame
    // where a careless reading of the markers would land: it is no picture, and nothing is allocated for it.
    const auto frame = [](int side) {
        const char high = static_cast<char>(side >> 8), low = static_cast<char>(side & 0xff);
        return std::string("\xff\xc0\x00\x11\x08", 5) + high + low + high + low +
               std::string("\x03\x01\x11\x00\x02\x11\x00\x03\x11\x00", 10);
    };
    std::string crafted = std::string("\xff\xd8\xff", 3) + frame(65500);
    // Counted from the second byte of padding taken as a marker, the next two bytes, c0 00, would
    // read as a length. That leads to 2 + 2 + 0xc000 = 49156, where the small frame is put.
    const size_t comment = crafted.size(), commentEnd = 50000, smallFrame = 2 + 2 + 0xc000;
    // A segment's length includes its own two bytes but not the two of the marker: 50000 - 22 - 2
    // = 49976. The comment thus encloses the small frame, and a correct reading skips over it.
    crafted += std::string("\xff\xfe", 2) + static_cast<char>((commentEnd - comment - 2) >> 8) +
               static_cast<char>((commentEnd - comment - 2) & 0xff);
    crafted.resize(smallFrame, '\0');
    crafted += frame(100);
    crafted.resize(commentEnd, '\0');
    crafted += std::string("\xff\xda\x00\x0c\x03\x01\x00\x02\x11\x03\x11\x00\x3f\x00\xff\xd9", 16);
    EXPECT_FALSE(Bitmap::SizeOf(crafted));
    EXPECT_FALSE(Bitmap::Decode(crafted));
}

// A still frame is not shown again, but every change is: of place, of pixels with the same place, and the
// window's own loss of its pixels.
TEST_F(Ui, OnlyAFrameThatChangedIsShownAgain) {
    Start(1, {480, 270});
    Object& root =
        Load("- {size: 200, Image: {mode: Solid}}\n- {name: Picture, position: [2, 0], size: 100}");
    Object& picture = *root.Find("Picture");
    Image& image = picture.Add<Image>();
    image.sprite = Sprite::FromBitmap(Bitmap(4, 4));
    Display& display = Use<Display>();
    // Present comes after a full frame, so its answer reflects the change just made.
    const auto shows = [&](const std::function<void()>& change) {
        change();
        Frames();
        return display.Present();
    };

    EXPECT_TRUE(shows([] {}));
    EXPECT_FALSE(shows([] {}));
    EXPECT_TRUE(shows([&] { picture.position.x += 0.1f; }));
    EXPECT_FALSE(shows([] {}));
    EXPECT_TRUE(shows([&] {
        auto changed = std::const_pointer_cast<Picture>(image.sprite.Shared());
        changed->bitmap->pixels.assign(changed->bitmap->pixels.size(), 255);
        // The sprite is still the same object at the same place, so the raised revision goes with
        // the edit to mark the pixels as new.
        ++changed->revision;
    }));
    EXPECT_TRUE(shows([&] { display.Refresh(); }));
    // Capturing draws too, so the next frame is shown even though nothing in the scene changed.
    EXPECT_TRUE(shows([&] { CaptureScreen(); }));
    EXPECT_FALSE(shows([] {}));
}

// Only what changed is drawn again, and the window then looks as if all of it had been: after a move, a
// change of colour, of what is in front, of a text, of pixels, and after a picture comes and goes.
TEST_F(Ui, AFrameDrawsAgainOnlyWhatChangedAndLooksAsIfItDrewItAll) {
    Start(1, {480, 270});
    Object& root = Load(R"(
- Canvas:
  children:
    - {size: 3000, Image: {mode: Solid, color: "#203040"}}
    - {name: Back, position: [-200, 0], size: 300, Image: {sprite: ui/kit/disc, color: "#ff8000"}}
    - {name: Front, position: [-100, 50], size: 200, alpha: 0.6, Image: {sprite: ui/kit/disc}}
    - {name: Far, position: [600, -250], size: 80}
    - {name: Added, active: false, position: [-500, -200], size: 90, Image: {mode: Solid, color: "#ff00ff"}}
    - {position: [400, 250], size: 100, Mask: , children: [{name: Masked, size: 200, Image: {mode: Solid, color: "#0000ff"}}]}
    - {name: Label, position: [0, -350], size: [600, 100], Text: {text: "12", fontSize: 40}}
)");
    Object& back = *root.Find("Back");
    Object& front = *root.Find("Front");
    Image& picture = root.Find("Far")->Add<Image>();
    picture.sprite = Sprite::FromBitmap(Bitmap(4, 4));
    Display& display = Use<Display>();
    Frames();
    // `redrawn` is the share of the screen drawn again. The first frame has nothing to build on
    // and draws everything.
    EXPECT_EQ(display.Present().redrawn, 1);

    Object* added = root.Find("Added");
    // The changes build on one another in this order, and the picture has to come before it can
    // go. Front is translucent and overlaps Back, so drawing its area again means blending all the
    // layers there anew.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a move", [&] { front.position.x += 40; }},
        {"a colour", [&] { back.Get<Image>().color = Color::FromHex(0x80ff80); }},
        {"what is in front", [&] { front.SetSiblingIndex(back.SiblingIndex()); }},
        {"a text", [&] { root.Find("Label")->Get<Text>().SetText(345); }},
        {"pixels",
         [&] {
             auto changed = std::const_pointer_cast<Picture>(picture.sprite.Shared());
             changed->bitmap->pixels.assign(changed->bitmap->pixels.size(), 200);
             ++changed->revision;
         }},
        {"a masked move", [&] { root.Find("Masked")->position.y -= 60; }},
        {"a picture that comes", [&] { added->SetActive(true); }},
        {"a picture that goes", [&] { added->Destroy(); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        change();
        Frames();
        const FrameShown shown = display.Present();
        EXPECT_TRUE(shown);
        EXPECT_GT(shown.redrawn, 0);
        // The screen-wide backdrop lies under every change, so this fails if touching one object
        // redraws everything beneath it in full.
        EXPECT_LT(shown.redrawn, 0.5f);
        const Bitmap drawnAgainWhereItChanged = CaptureScreen();
        // Forces a complete drawing of the same scene, to compare with the one that was patched.
        display.Refresh();
        EXPECT_EQ(drawnAgainWhereItChanged.pixels, CaptureScreen().pixels);
    }
}

}  // namespace
}  // namespace lumen
