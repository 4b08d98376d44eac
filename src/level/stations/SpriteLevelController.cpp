/*
 * Sets the picture each time the component is enabled, so a level gained while it stays enabled
 * does not show until the next time.
 */
#include "level/stations/SpriteLevelController.h"

#include "engine/Engine.h"
#include "foundation/Foundation.h"

namespace lumen {

void SpriteLevelController::Describe(Description& d) {
    Component::Describe(d);
    d.Field("id", &SpriteLevelController::id);
    d.Field("sprites", &SpriteLevelController::sprites);
}

void SpriteLevelController::OnEnable() {
    Owner().Get<Image>().sprite = AtLevel(sprites, DataController::Instance().GetItemLevel(id));
}

}  // namespace lumen
