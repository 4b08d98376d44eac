#pragma once

#include "engine/scene/Component.h"

namespace lumen {

enum class PanelType {
    none,
    mainMenu,
    salePack,
    setting,
    ItemMessagePanel,
    UnlockFurniture,
    ShopController,
    ItemDecoController,
    ChangeFurniture,
    SelectHouseController,
    LevelSelectorController,
    LanguagesPanel,
    RateUsController,
    StarterPackPanelController,
    DailyRewardController,
    IceCreamController,
    EnergyPanelController,
    CompleteRoomGiftPanel,
    NewRoomPanel,
    RewardPanelController,
    Tutorial,
    QuitGamePanel,
    UpgradeWithRubyPanel,
    GameController,
    Pause,
    LosePanelController,
    WinPanelController,
    FreeItemPanel,
    UseItemPanel,
    BuyOrWatchAdsItemPanel,
    GamePlayBuyRuby,
    RestaurantUnlockPanel,
    KeyPanelController,
    NotepadPanel,
    Sharing,
    VideosAdsPanel,
    quitSalePack,
    DailyOfferPanel
};

constexpr auto EnumNames(PanelType) {
    return "none mainMenu salePack setting ItemMessagePanel UnlockFurniture ShopController "
           "ItemDecoController "
           "ChangeFurniture SelectHouseController LevelSelectorController LanguagesPanel RateUsController "
           "StarterPackPanelController DailyRewardController IceCreamController EnergyPanelController "
           "CompleteRoomGiftPanel NewRoomPanel RewardPanelController Tutorial QuitGamePanel "
           "UpgradeWithRubyPanel GameController Pause LosePanelController WinPanelController FreeItemPanel "
           "UseItemPanel BuyOrWatchAdsItemPanel GamePlayBuyRuby RestaurantUnlockPanel KeyPanelController "
           "NotepadPanel Sharing VideosAdsPanel quitSalePack DailyOfferPanel";
}

/// A panel that is recorded in the run's one stack while it is open. A tutorial on top of the stack holds
/// it still for every other panel.
class BasePanel : public Component {
public:
    /// Lists the handler "OnHide" for every subclass.
    static void Describe(Description& d);

    /// Joins the stack. With `none` the panel keeps the kind that content gave it.
    virtual void OnShow(PanelType kind);
    /// Pops the top entry, whoever's it is. A subclass calls this first, and then closes in its own way.
    virtual void OnHide();

    /// A panel that was destroyed without closing still counts.
    static bool IsShowing(PanelType kind);
    /// Null when the stack is empty, or the panel on top has been destroyed.
    static BasePanel* GetCurrentBasePanel();
    static void ClearStack();

    PanelType panelType = PanelType::none;
};

}  // namespace lumen
