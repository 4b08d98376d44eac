/*
 * Fills small widgets from the current level's data as they are activated; none of them follows
 * later changes by itself.
 */
#include "level/screens/ObjectiveWidgets.h"

#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "level/loop/GameController.h"

namespace lumen {

void ObjectiveIcon::Describe(Description& d) {
    Component::Describe(d);
    d.Field("objectiveSprites", &ObjectiveIcon::objectiveSprites);
}

void ObjectiveIcon::OnEnable() {
    const int kind = LevelDataController::Instance().CurrentLevel().objectiveId;
    // A kind without a picture leaves the image as it was: with three sprites, 0 to 2 are replaced
    // and -1 or 3 is not.
    if (kind >= 0 && kind < std::ssize(objectiveSprites))
        Owner().Get<Image>().sprite = objectiveSprites[kind];
}

void ObjectiveScore::Describe(Description& d) {
    Component::Describe(d);
    d.Field("objectiveCurrent", &ObjectiveScore::objectiveCurrent);
    d.Field("objectiveTarget", &ObjectiveScore::objectiveTarget);
}

void ObjectiveScore::OnEnable() {
    objectiveCurrent->SetText(GameController::Instance().GetObjectiveGain());
    objectiveTarget->SetText(fmt::format("/{}", LevelDataController::Instance().CurrentLevel().objective));
}

void ConditionList::OnEnable() {
    const LevelData& level = LevelDataController::Instance().CurrentLevel();
    // A child's position is its condition's number: for the conditions 0 and 2, the first and
    // third children are shown and the others hidden.
    for (Object* condition : Owner().Children())
        condition->SetActive(Contains(level.conditions, condition->SiblingIndex()));
}

}  // namespace lumen
