/*
 * Closes and opens a curtain by playing its two animations, and shows loading progress by resizing
 * a mask.
 */
#include "foundation/scenes/LoadSceneController.h"

#include "engine/Engine.h"
#include "foundation/widgets/AnimationControllers.h"

namespace lumen {

void LoadSceneController::Describe(Description& d) {
    Component::Describe(d);
    d.Field("curtain", &LoadSceneController::curtain);
    d.Optional("progressBarRoot", &LoadSceneController::progressBarRoot);
    d.Optional("progressMask", &LoadSceneController::progressMask);
}

void LoadSceneController::OnCreate() {
    // The full width has to be read before the first UpdateProgressBar, which overwrites the
    // mask's own width; at 0.5 a mask of 400 becomes 200.
    if (progressMask) progressBarWidth = progressMask->size.x;
}

void LoadSceneController::ShowProgressBar() {
    progressBarRoot->SetActive(true);
    // Empties the bar before it appears, so that it does not come in with an earlier width.
    UpdateProgressBar(0);
    progressBarRoot->Get<Animator>().Play("Appear");
}

void LoadSceneController::UpdateProgressBar(float progress) {
    progressMask->size.x = progressBarWidth * progress;
}

void LoadSceneController::HideProgressBar() {
    progressBarRoot->Get<Animator>().Play("Disappear");
}

void LoadSceneController::FadeIn() {
    curtain->PlayAnimation("close", false);
}

void LoadSceneController::FadeOut() {
    curtain->PlayAnimation("open", false);
}

}  // namespace lumen
