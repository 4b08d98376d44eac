/*
 * Opens popups from buttons: one kind is held to a single copy, the other spawns a remark on each
 * call.
 */
#include "lobby/widgets/PopupOpener.h"

#include "engine/Engine.h"
#include "lobby/widgets/Toasts.h"

namespace lumen {

void PopupOpener::Describe(Description& d) {
    Component::Describe(d);
    d.Field("popup", &PopupOpener::popup);
    d.Handler("Open", &PopupOpener::Open);
}

void PopupOpener::Open() {
    if (!copy) copy = popup.Instantiate();
}

void RemarkOpener::Describe(Description& d) {
    Component::Describe(d);
    d.Field("popup", &RemarkOpener::popup);
    d.Field("key", &RemarkOpener::key);
    d.Handler("Open", &RemarkOpener::Open);
}

void RemarkOpener::Open() const {
    // Level with the object's upper edge, but at its own x, which need not be the middle of its
    // bounds.
    const Vec3 top{Owner().WorldPosition().x, WorldBoundsOf(Owner()).max.y, 0};
    MessagePopup::Spawn(popup, top, Localize(key.name));
}

}  // namespace lumen
