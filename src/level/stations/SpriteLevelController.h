#pragma once

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

namespace lumen {

/// Gives the `Image` of its object the picture for an item's upgrade level.
class SpriteLevelController : public Component {
public:
    static void Describe(Description& d);

private:
    void OnEnable() override;

    int id = 0;
    std::vector<Sprite> sprites;
};

}  // namespace lumen
