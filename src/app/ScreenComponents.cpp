#include "app/Components.h"
#include "engine/content/Description.h"
#include "level/boosts/BoostScript.h"
#include "level/boosts/BuyBoostPanel.h"
#include "rewards/daily/RewardPanel.h"
#include "rewards/offers/ShopElement.h"
#include "rewards/offers/ShopPanelState.h"

namespace lumen {

void RegisterScreenComponents(Registry& registry) {
    registry.Add<RewardPanel, RewardElement, ShopPanelState, ShopElement, DisplayItemPurchase>();
    registry.Add<BoostScript, BoostInformation, BoostInGameScript, BuyBoostPanel>();
}

}  // namespace lumen
