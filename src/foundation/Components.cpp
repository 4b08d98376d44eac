/*
 * Adds the foundation's managers, data controllers, scene loaders and animation controllers to the
 * engine's registry. GameEvent is not among them: it leaves Handle without a body, so only a
 * concrete kind of it can be created.
 */
#include "foundation/Components.h"

#include "engine/content/Description.h"
#include "foundation/Foundation.h"
#include "foundation/bus/GameEvent.h"
#include "foundation/scenes/LoadSceneController.h"
#include "foundation/widgets/AnimationControllers.h"

namespace lumen {

void RegisterFoundationComponents(Registry& registry) {
    registry.Add<MessageManager, EventManager, DataController, FirebaseServiceController>();
    registry.Add<HotelDataController, LevelDataController, BoostDataController, PassHelperController,
                 PlayerClassifyController, IAPPackController>();
    registry.Add<SceneController, SceneLoader, LoadSceneController>();
    registry.Add<RigAnimationController, BoneAnimationController>();
}

}  // namespace lumen
