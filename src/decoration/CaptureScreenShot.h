#pragma once

#include "engine/draw/Bitmap.h"
#include "engine/media/Sound.h"
#include "lobby/panels/BasePanel.h"

namespace lumen {

class Image;
class Text;

/// Photographs the room without its controls, keeps the picture in the data folder and offers to share it.
class CaptureScreenShot : public BasePanel {
public:
    static void Describe(Description& d);

    Routine OnCaptureScreenShot();
    void OnBtnShareClick() const;
    void OnBtnCloseClick() { OnHide(); }
    void OnHide() override;

private:
    void CaptureEndDelegate(Bitmap picture);

    Ref<Object> ChangeFuniture;
    Ref<Object> CanvasResult;
    Ref<Image> imgResult;
    Ref<Text> txtStatus;
    Ref<Object> btnShare;
    /// A flash that has faded by the time of the capture, and that keeps taps away until then.
    Ref<Object> CaptureEffect;
    Sound shutterSound;
    std::string filePath;
};

}  // namespace lumen
