/*
 * Registers small lobby widgets: toasts, button and motion effects, and helpers that fit a layout
 * to the screen. CountingText and PopupOpener lie in the same widgets folder but are registered by
 * RegisterMenuComponents, so look there too before adding a widget here.
 */
#include "app/Components.h"
#include "engine/content/Description.h"
#include "lobby/widgets/ControlEffects.h"
#include "lobby/widgets/ScreenFit.h"
#include "lobby/widgets/SmallWidgets.h"
#include "lobby/widgets/StepAside.h"
#include "lobby/widgets/Toasts.h"
#include "lobby/widgets/VertexRevealAnimation.h"

namespace lumen {

void RegisterLobbyComponents(Registry& registry) {
    registry.Add<NotificationMessage, MessagePopup, VertexRevealAnimation>();
    registry.Add<ButtonEffect, TweenScale, SliderController, CustomZoneClick>();
    registry.Add<MoveObject, Rotate, IslandFollow, SetDataImageText, TapToDestroy, DestroyOnDisable,
                 VersionText, BtnShop, ChangeMaterial, ATTPermissionRequest>();
    registry.Add<AutoResizeObject, AutoSizeObjects, CanvasDynamicAdjust>();
    registry.Add<StepAside>();
}

}  // namespace lumen
