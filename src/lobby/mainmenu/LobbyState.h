#pragma once

#include "engine/content/Template.h"
#include "engine/draw/Sprite.h"
#include "engine/media/Sound.h"
#include "engine/scene/StateMachine.h"
#include "foundation/bus/Message.h"
#include "lobby/panels/RatePanel.h"
#include "lobby/widgets/TapGate.h"

namespace lumen {

class Animator;
class DownloadAssetPanel;
class DailyRewardController;
class DailySalePackController;
class HeartTicker;
class Image;
class LoadSceneController;
class NewHotelPanel;
class QuestPanel;
class RewardPanel;
class StarterPackController;
class Text;
class UpgradeCompleteController;
class WeekendSalePackController;
struct LevelData;

/// The lobby screen. LobbyState.cpp holds its menus and buttons, LobbyArrival.cpp the chain that runs once
/// the scene has loaded, LobbyPayout.cpp what follows a win, and LobbyOffers.cpp the gifts and sales.
class LobbyState : public State, public IMessageHandle {
public:
    static void Describe(Description& d);
    /// The lobby while it is the screen that shows; otherwise null. It comes back with all its menus.
    static LobbyState* Find();

    /// The scene has loaded.
    void Handle(const Message& message) override;

    // The eight menu groups. While the decoration screen is up, all but the top menu stay hidden, whoever
    // asks for them.

    void ShowTopMenu() const;
    void HideTopMenu() const;
    void ShowLeft() const;
    void HideLeft() const;
    void ShowRight() const;
    void HideRight() const;
    void ShowButtonRight() const;
    void HideButtonRight() const;
    void ShowBottomLeft() const;
    void HideBottomLeft() const;
    void ShowBottomRight() const;
    void HideBottomRight() const;
    void ShowTopRight() const;
    void HideTopRight() const;
    void ShowCenter() const;
    void HideCenter() const;

    // These four are for panels, and do nothing where no lobby shows. In change-furniture mode the second
    // hides nothing.

    static void ShowAllMainMenuUI(bool ignoreTopMenu);
    static void HideAllMainMenuUI(bool ignoreTopMenu);
    /// The left, right and centre groups, which make way for most popups.
    static void ShowSideMenus();
    static void HideSideMenus();

    // Buttons

    void OnClickPlay();
    void OnClickShop() const;
    void OnClickSetting() const;
    void OnClickNotepad() const;
    void OnClickSelectHouse() const;
    void OnClickDecoration() const;
    void OnClickBuyEnergy() const;
    void OnClickRelaxConner() const;
    void ShowQuestMissstion() const;
    Task<> OnClickChangeWorld();

    // Steps of the chain; each popup's close callback is the next.

    /// When no gift is due a moment later, nothing opens and the callback is dropped.
    Task<> SpawnDailyRewardPanel(Callback onCloseCallBack);
    /// Opens the first sale that is on.
    void SpawnSalePackAtStartUp();
    /// The same between levels, where each sale keeps to its cool-down and its limit.
    void SpawnSalePack();
    void SpawnSwitchUpgradeComplete() const;
    void SpawnRatePanel() const;
    void SpawnNewHotelPanel();
    /// The same for the first new hotel, which also brings the way to the hotel selection.
    void ChainSpawnNewHotelPanelAndTutorial();
    /// One of those two, once the prizes of the box have left the screen.
    Routine SpawnNewHotelPanelAfterPrizes(bool isFirstNewHotel);
    void SpawnSwitchWorldTutorial();
    Task<> LoadLastestWorld();
    /// The way between the hotels, once, when the lobby shows another hotel than the latest level's.
    void CheckAndSpawnWorldTutorial();
    void SpawnRelaxCornerTut();
    void SpawnDailyMissionTut();

private:
    void OnStart() override;
    void OnEnable() override;

    /// A step as a close callback, which is dropped if the lobby is gone by then.
    template <class Step>
    Callback Then(Step step) {
        return Guard([this, step] { (this->*step)(); });
    }

    void ShowLevel(const LevelData& level) const;
    void OfferLevel();
    Routine DelayLoadHotel();

    Task<> Arrive();
    /// Before the first level, once.
    void SpawnFirstVisitTutorial();
    void StartMusic() const;
    void ChooseHotel();
    void ActOnReturnCode();
    void ReturnToPanel(const std::string& panelName);
    Routine DelaySwitchPanel(std::string panelName);

    Routine DelayReward();
    void PayOut(const LevelData& won);
    /// What the win introduces to the player, a moment later; empty for most wins.
    Callback MilestoneStep(const LevelData& won);
    void OpenProgressBox(const LevelData& won);

    /// The hotel whose levels are offered.
    int worldIndex = 1;
    TapGate playTaps;

    Ref<Object> blockLobby;
    Ref<Object> switchWorldBtn;
    Ref<HeartTicker> heartTicker;
    Ref<UpgradeCompleteController> upgradeCompleteController;
    Ref<Text> levelText;
    Ref<Image> playBtn;
    /// By difficulty.
    std::vector<Sprite> playIcons;
    Sound musicClip;
    Ref<StateMachine> subStateMachine, sub2StateMachine;
    Template<LoadSceneController> fog;
    Template<> raycastBlocker;
    Template<> signInPanel;
    Template<DownloadAssetPanel> downloadPanel;
    Template<RewardPanel> rewardPanel;
    Template<NewHotelPanel> newHotelPanel;
    Template<DailyRewardController> dailyRewardPanel;
    Template<QuestPanel> dailyMissionPanel;
    Ref<StarterPackController> starterPackController;
    Ref<WeekendSalePackController> weekendSalePackController;
    Ref<DailySalePackController> dailySalePackController;
    RatePanel::Templates ratePanels;
    Template<> firstDecorTut, secondDecorTut, upgradeTut, relaxCornerTut, dailyMissionTut, menuLevel1Tut,
        switchWorldTut;
    Ref<Animator> AniTopLeft, AniLeft, AniRight, AniButtonRight, AniBotLeft, AniBotRight, AniTopRight,
        AniCenter;
};

}  // namespace lumen
