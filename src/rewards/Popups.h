#pragma once

#include "engine/media/Sound.h"

namespace lumen {

class Object;

/// Plays "Disappear", and destroys the popup when that is over.
void ClosePopup(Object& popup, float seconds = 0.35f);

/// Scatters a prize's prop, lets it rise and fade, and destroys it with `clip`. Each `index` of a burst is
/// a little slower than the one before. It starts to rise `headStart` seconds before it has come to rest.
void FlyOut(Object& prop, int index, const Sound& clip, float headStart = 0);

}  // namespace lumen
