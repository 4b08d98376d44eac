/*
 * Edits one line of text while Input's focus points at this control. Typed characters and outside
 * callers both go through SetValue, so the label, the placeholder and onValueChanged stay in step
 * with the value.
 */
#include "engine/ui/TextInput.h"

#include "engine/core/Strings.h"
#include "engine/draw/Painter.h"
#include "engine/text/Text.h"
#include "engine/ui/Input.h"

namespace lumen {

void TextInput::Describe(Description& d) {
    Control::Describe(d);
    d.Field("label", &TextInput::label);
    d.Optional("placeholder", &TextInput::placeholder);
    d.Field("maxLength", &TextInput::maxLength);
    d.Field("focusOnEnable", &TextInput::focusOnEnable);
    d.Field("onValueChanged", &TextInput::onValueChanged);
    d.Field("onSubmit", &TextInput::onSubmit);
}

void TextInput::SetValue(const std::string& text) {
    // The limit counts code points, not bytes, so the cut never splits a UTF-8 sequence. A
    // character typed into a full line is cut off again and raises no event.
    const std::string cut = EncodeUtf8(DecodeUtf8(text).substr(0, maxLength));
    if (std::exchange(value, cut) == cut) return;
    Show();
    onValueChanged(value);
}

void TextInput::Focus() {
    Use<Input>().focus = this;
}

bool TextInput::HasFocus() const {
    return Use<Input>().focus.Get() == this;
}

void TextInput::OnEnable() {
    Show();
    if (focusOnEnable) Focus();
}

void TextInput::Show() {
    label->plain = true;
    label->wrap = false;
    label->SetText(value);
    if (placeholder) placeholder->SetActive(value.empty());
}

void TextInput::OnUpdate() {
    if (!HasFocus()) return;
    for (const char32_t character : DecodeUtf8(Use<Input>().Typed())) {
        // Decoded afresh for each character, because a listener of onValueChanged may have
        // replaced the value.
        std::u32string text = DecodeUtf8(value);
        if (character == U'\b' && !text.empty()) text.pop_back();
        // Backspace and return lie below the space, so neither is appended.
        if (character >= U' ') text += character;
        SetValue(EncodeUtf8(text));
        if (character == U'\n') onSubmit(value);
    }
}

void TextInput::Draw(Painter& painter, const DrawState&) {
    constexpr float caretWidth = 4;
    if (!HasFocus() || std::fmod(RealTime(), 1.0) > 0.6) return;
    const Rect text = label->Layout().bounds;
    const Vec2 foot =
        Owner().ToLocalPixels(label->Owner().ToWorld() * (Vec2(text.max.x, text.min.y) / pixelsPerUnit));
    // Leaves a gap of one caret width: text ending at x = 100 gets its caret from 104 to 108.
    painter.Quad({}, {foot + Vec2(caretWidth, 0), foot + Vec2(2 * caretWidth, text.Size().y)}, label->color);
}

}  // namespace lumen
