#pragma once

// Pieces that several screens share. Each shows the current level whenever it is activated.

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

namespace lumen {

class Image;
class Text;

/// Gives its image the picture of the level's kind of objective.
class ObjectiveIcon : public Component {
public:
    static void Describe(Description& d);

private:
    void OnEnable() override;

    std::vector<Sprite> objectiveSprites;
};

/// How far the player has got.
class ObjectiveScore : public Component {
public:
    static void Describe(Description& d);

private:
    void OnEnable() override;

    Ref<Text> objectiveCurrent;
    Ref<Text> objectiveTarget;
};

/// Its children stand for the kinds of condition, in order; it shows those that the level has.
class ConditionList : public Component {
    void OnEnable() override;
};

}  // namespace lumen
