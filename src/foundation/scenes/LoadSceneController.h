#pragma once

#include "engine/scene/Component.h"

namespace lumen {

class BoneAnimationController;

/// A curtain, with the progress bar that shows while it is closed. A mere transition has no bar.
class LoadSceneController : public Component {
public:
    static void Describe(Description& d);

    void ShowProgressBar();
    /// From 0 to 1.
    void UpdateProgressBar(float progress);
    void HideProgressBar();

    /// Closes the curtain, and opens it.
    void FadeIn();
    void FadeOut();

private:
    void OnCreate() override;

    Ref<BoneAnimationController> curtain;
    Ref<Object> progressBarRoot;
    /// Its width shows the progress.
    Ref<Object> progressMask;
    float progressBarWidth = 0;
};

}  // namespace lumen
