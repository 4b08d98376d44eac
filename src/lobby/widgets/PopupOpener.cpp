#include "lobby/widgets/PopupOpener.h"

#include "engine/Engine.h"

namespace lumen {

void PopupOpener::Describe(Description& d) {
    Component::Describe(d);
    d.Field("popup", &PopupOpener::popup);
    d.Handler("Open", &PopupOpener::Open);
}

void PopupOpener::Open() {
    if (!copy) copy = popup.Instantiate();
}

}  // namespace lumen
