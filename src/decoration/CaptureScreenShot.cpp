/*
 * Takes a picture of the decorated room, saves it as a PNG and shows it with a button for sharing.
 * OnCaptureScreenShot clears the screen and waits, CaptureEndDelegate saves and shows the picture,
 * and OnHide brings the controls back. Whatever the capture hides must therefore be shown again in
 * OnHide. The share button depends on filePath, which the last capture has set.
 */
#include "decoration/CaptureScreenShot.h"

#include "decoration/DecoController.h"
#include "engine/Engine.h"
#include "engine/draw/Display.h"
#include "engine/system/DataFolder.h"
#include "engine/system/Files.h"
#include "foundation/Foundation.h"
#include "lobby/widgets/Toasts.h"
#include "platform/FileNames.h"
#include "platform/ShareSheet.h"
#include "services/audio/AudioController.h"

namespace lumen {

void CaptureScreenShot::Describe(Description& d) {
    BasePanel::Describe(d);
    d.Field("ChangeFuniture", &CaptureScreenShot::ChangeFuniture);
    d.Field("CanvasResult", &CaptureScreenShot::CanvasResult);
    d.Field("imgResult", &CaptureScreenShot::imgResult);
    d.Field("txtStatus", &CaptureScreenShot::txtStatus);
    d.Field("btnShare", &CaptureScreenShot::btnShare);
    d.Field("CaptureEffect", &CaptureScreenShot::CaptureEffect);
    d.Field("shutterSound", &CaptureScreenShot::shutterSound);
    d.Handler("OnCaptureScreenShot", &CaptureScreenShot::OnCaptureScreenShot);
    d.Handler("OnBtnShareClick", &CaptureScreenShot::OnBtnShareClick);
    d.Handler("OnBtnCloseClick", &CaptureScreenShot::OnBtnCloseClick);
    d.Shows({"deco_photo_saved", "deco_photo_not_saved"});
}

Routine CaptureScreenShot::OnCaptureScreenShot() {
    // Seconds for the controls to move out of view before the picture is taken.
    constexpr float controlsLeave = 0.5f;
    PlaySfx(shutterSound);
    CaptureEffect->SetActive(true);
    ChangeFuniture->SetActive(false);
    DecoController::Instance().ShowCounters(false);
    // A toast still on screen would end up in the picture.
    for (NotificationMessage* toast : FindAll<NotificationMessage>()) toast->Owner().Destroy();
    DecoController::Instance().ActiveChangeFurnitureItemButton(false);
    OnShow(PanelType::Sharing);
    co_await Seconds(controlsLeave);
    CaptureEndDelegate(CaptureScreen());
}

void CaptureScreenShot::CaptureEndDelegate(Bitmap picture) {
    // The clock's ticks give each photo its own name, so that a new one does not replace an older
    // one.
    filePath = DataPath(fmt::format("{}{}.png", OwnFile::photoPrefix, LocalNow().Ticks()));
    const bool isSaved = ReplaceFile(filePath, picture.EncodePng());
    txtStatus->SetKey(isSaved ? "deco_photo_saved" : "deco_photo_not_saved");
    // After a failed write there is no file to share, but the picture is still shown from memory.
    btnShare->SetActive(isSaved);
    // Moves the bitmap away, so the encoding for the file has to come first.
    imgResult->sprite = Sprite::FromBitmap(std::move(picture));
    CanvasResult->SetActive(true);
    CanvasResult->Get<Animator>().Play("Appear");
    CaptureEffect->SetActive(false);
}

void CaptureScreenShot::OnBtnShareClick() const {
    Send(KyxMessageType::OnShareScreenShot);
    ShareSheet::Share({filePath, "Lumenstay", "Hello world!", [](const auto& result, const auto& target) {
                           Log::Info("Share result: {}, selected app: {}", result, target);
                       }});
}

void CaptureScreenShot::OnHide() {
    BasePanel::OnHide();
    CanvasResult->SetActive(false);
    // Lets go of the screen-sized picture, which the panel would otherwise hold until the next
    // capture.
    imgResult->sprite = {};
    ChangeFuniture->SetActive(true);
    DecoController::Instance().ActiveChangeFurnitureItemButton(true);
    DecoController::Instance().ShowCounters(true);
}

}  // namespace lumen
