/*
 * Registers the types for daily rewards, quests, offers and bonuses. RewardPanel and the shop
 * types also have their headers under the rewards folder, but RegisterScreenComponents enters
 * them, so they are left out of the lists here.
 */
#include "app/Components.h"
#include "engine/content/Description.h"
#include "rewards/bonuses/RelaxCorner.h"
#include "rewards/bonuses/StarOffers.h"
#include "rewards/daily/DailyRewardController.h"
#include "rewards/daily/GiftCodePanel.h"
#include "rewards/offers/OfferControllers.h"
#include "rewards/offers/OfferPopups.h"
#include "rewards/quests/Quest.h"
#include "rewards/quests/QuestController.h"
#include "rewards/quests/QuestElement.h"
#include "rewards/quests/QuestPanel.h"

namespace lumen {

void RegisterRewardComponents(Registry& registry) {
    registry.Add<DailyRewardController, DailyRewardElement, GiftCodePanel>();
    // The five quest kinds stand beside QuestController as types of their own; a new kind needs
    // its name added here before content can use it.
    registry.Add<QuestController, AdsQuest, BoostQuest, CountQuest, FoodQuest, WinQuest>();
    registry.Add<QuestIcon, QuestPanel, QuestElement, QuestBox>();
    registry.Add<StarterPackController, WeekendSalePackController, DailySalePackController,
                 FlashSaleController>();
    registry.Add<PackController, WeekendSalePack, DailySalePack, FlashSalePanel>();
    registry.Add<FreeCoinsController, FreeCoinsCanvas, FreeGemsController, FreeGemsCanvas, FreeGemPack,
                 FreeGemLobby>();
    // The InNotepad variant is a separate type and is listed beside the plain controller, as in
    // the next call.
    registry.Add<LuckyStarController, LuckyStarControllerInNotepad, LuckyStarCanvas>();
    registry.Add<MoreStarsController, MoreStarsControllerInNotepad, MoreStarsCanvas>();
    registry.Add<FreeRubyVideoRewards, VideoAdsPanelController, MenuVideoAdsIcon>();
}

}  // namespace lumen
