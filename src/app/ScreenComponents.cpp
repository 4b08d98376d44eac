/*
 * Registers the states a level passes through, from its target to a win or a loss, with the boosts
 * and objective widgets shown around them.
 */
#include "app/Components.h"
#include "engine/content/Description.h"
#include "level/boosts/BoostScript.h"
#include "level/boosts/BuyBoostPanel.h"
#include "level/screens/LoseState.h"
#include "level/screens/ObjectiveWidgets.h"
#include "level/screens/PauseState.h"
#include "level/screens/PlayState.h"
#include "level/screens/SecondChanceState.h"
#include "level/screens/TargetState.h"
#include "level/screens/WinState.h"
#include "rewards/daily/RewardPanel.h"
#include "rewards/offers/ShopElement.h"
#include "rewards/offers/ShopPanelState.h"

namespace lumen {

void RegisterScreenComponents(Registry& registry) {
    // These five come from the rewards folder and not from the level folders.
    // RegisterRewardComponents does not name them, so taking one out here leaves it unregistered
    // by both.
    registry.Add<RewardPanel, RewardElement, ShopPanelState, ShopElement, DisplayItemPurchase>();
    registry.Add<BoostScript, BoostInformation, BoostInGameScript, BuyBoostPanel>();
    registry.Add<TargetState, PlayState, PauseState, QuitState, ViolatePanelState, SecondChanceState,
                 LoseState, WinState>();
    registry.Add<ObjectiveIcon, ObjectiveScore, ConditionList, PayoutText>();
}

}  // namespace lumen
