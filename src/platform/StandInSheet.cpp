/*
 * Ties a sheet's time on screen to one hold on the game clock.
 */
#include "platform/StandInSheet.h"

#include "engine/Application.h"
#include "engine/scene/Object.h"

namespace lumen {

bool StandInSheet::Close() {
    if (!IsRunning()) return false;
    Owner().SetActive(false);
    Owner().Destroy();
    return true;
}

void StandInSheet::OnEnable() {
    Owner().KeepAcrossScenes();
    // A count and not a flag: with two sheets enabled, disabling one still leaves a hold.
    ++App().clock.holds;
}

void StandInSheet::OnDisable() {
    --App().clock.holds;
}

}  // namespace lumen
