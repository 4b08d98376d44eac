/*
 * Reveals or hides a text by changing the tints of its characters in timed passes. Starting runs
 * the fade as a routine; stopping ends it and shows everything. Listeners hear of completion both
 * after a full fade-in and after a stop, but not after a fade-out.
 */
#include "lobby/widgets/VertexRevealAnimation.h"

#include "engine/Engine.h"

namespace lumen {
namespace {

constexpr int opaque = 255;

}  // namespace

void VertexRevealAnimation::Describe(Description& d) {
    Component::Describe(d);
    d.Field("FadeSpeed", &VertexRevealAnimation::FadeSpeed);
    d.Field("RolloverCharacterSpread", &VertexRevealAnimation::RolloverCharacterSpread);
    d.Field("ColorTint", &VertexRevealAnimation::ColorTint);
    d.Field("ColorTintFadeIn", &VertexRevealAnimation::ColorTintFadeIn);
    d.Field("OnCompleteAnimationFadeIn", &VertexRevealAnimation::OnCompleteAnimationFadeIn);
    d.Handler("StartAnimateVertexFadeInColors", &VertexRevealAnimation::StartAnimateVertexFadeInColors);
    d.Handler("StopAnimateVertexFadeInColors", &VertexRevealAnimation::StopAnimateVertexFadeInColors);
}

void VertexRevealAnimation::OnCreate() {
    m_TextComponent = Owner().Get<Text>();
}

void VertexRevealAnimation::StartAnimateVertexFadeInColors() {
    StartRoutine(Fade(true));
}

void VertexRevealAnimation::StopAnimateVertexFadeInColors() {
    // The routine must end first, or its next pass would write its own tints over these.
    StopAllRoutines();
    for (Color& tint : m_TextComponent->characterTints) tint.a = 1;
    OnCompleteAnimationFadeIn();
}

Routine VertexRevealAnimation::Fade(bool isIn) {
    const std::vector<TextLayout::Character> characters = m_TextComponent->Layout().characters;
    // A spread of 10 gives steps of 25, so a character needs 11 passes, the last one cut off at
    // 255. The outer limit keeps the step at 1 or more for spreads above 255, without which the
    // fade would never end.
    const int step = std::max(1, opaque / std::max(1, RolloverCharacterSpread));
    const Color passTint = isIn ? ColorTintFadeIn : ColorTint;
    std::vector<Color> tints(characters.size(), Color{1, 1, 1, isIn ? 0.0f : 1.0f});
    // How far each character has come; a blank has nothing to fade, so it never holds the others up.
    std::vector<int> progress;
    for (const auto& character : characters) progress.push_back(character.IsVisible() ? 0 : opaque);

    for (size_t begun = 1;; ++begun) {
        // Each pass lets one more character begin: with steps of 25, the fifth starts in pass 5
        // and is done in pass 15.
        for (size_t index = 0; index < std::min(begun, characters.size()); ++index) {
            if (progress[index] == opaque) continue;
            progress[index] = std::min(opaque, progress[index] + step);
            tints[index].a = static_cast<float>(isIn ? progress[index] : opaque - progress[index]) / opaque;
            tints[index] = tints[index] * passTint;
        }
        m_TextComponent->characterTints = tints;
        // Checked after the tints are handed over, so the final state is shown. An empty text
        // passes at once, with 0 equal to 0.
        if (std::ranges::count(progress, opaque) == std::ssize(progress)) break;
        co_await Seconds(0.25f - 0.01f * FadeSpeed);
    }
    // A fade-out keeps its tints, since clearing them would bring the text back.
    if (!isIn) co_return;
    m_TextComponent->characterTints.clear();
    OnCompleteAnimationFadeIn();
}

}  // namespace lumen
