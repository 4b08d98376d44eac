/*
 * Registers the tutorial states, the widgets that point things out, and the tutorials tied to
 * particular panels or levels. It is the last registration in SetUpGame.
 */
#include "app/Components.h"
#include "engine/content/Description.h"
#include "lobby/tutorials/LevelTutorials.h"
#include "lobby/tutorials/TutorialProxies.h"
#include "lobby/tutorials/TutorialStates.h"
#include "lobby/tutorials/TutorialWidgets.h"

namespace lumen {

void RegisterTutorialComponents(Registry& registry) {
    registry.Add<GreetingTutorialState, BubbleTutorialState, EventTutorialState, DelayTutorialState,
                 TimeDelayTutorialState>();
    // No type in these lists has a header of its own name; the four tutorial headers above declare
    // them in groups.
    registry.Add<TutorialCameraAssign, RightHandSlotTrack, TutorialFocus>();
    registry
        .Add<LobbyTutorial, PlayPanelTutorial, UpgradePanelTutorial, BoosterTutorial, SecondChanceTutorial,
             DecorationTaskTutorial, FurnitureConfirmTutorial, FurnitureSkinTutorial>();
    registry.Add<GamePlayConditionTutorial, GamePlayOrderTutorial, PrepareLevelForTutorial, HandTutorial,
                 FreeBoosterTutorial>();
}

}  // namespace lumen
