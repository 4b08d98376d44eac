#pragma once

#include "engine/scene/Component.h"

namespace lumen {

/// A plain sheet that stands in for something a phone would show over the game. Like that, it outlives a
/// change of scene, and game time stands still beneath it.
class StandInSheet : public Component {
protected:
    /// Takes the sheet away and lets game time run. False when it was closed already.
    bool Close();

private:
    void OnEnable() final;
    void OnDisable() final;
};

}  // namespace lumen
