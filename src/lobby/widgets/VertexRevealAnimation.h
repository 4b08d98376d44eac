#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace lumen {

class Text;

/// Fades the text of its own object in, character by character.
class VertexRevealAnimation : public Component {
public:
    static void Describe(Description& d);

    void StartAnimateVertexFadeInColors();
    /// Shows the whole text at once, and completes.
    void StopAnimateVertexFadeInColors();

    /// The mirror image of the fade-in; it sends no completion.
    Routine FadeOut() { return Fade(false); }

    Event<> OnCompleteAnimationFadeIn;

private:
    void OnCreate() override;
    Routine Fade(bool isIn);

    Ref<Text> m_TextComponent;
    /// Each takes a hundredth of a second off a pass of a quarter of a second.
    float FadeSpeed = 1;
    /// About how many passes a character takes.
    int RolloverCharacterSpread = 10;
    Color ColorTint;
    Color ColorTintFadeIn;
};

}  // namespace lumen
