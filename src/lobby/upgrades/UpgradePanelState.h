#pragma once

#include "engine/content/Template.h"
#include "engine/draw/Visual.h"
#include "engine/media/Sound.h"
#include "engine/scene/StateMachine.h"
#include "foundation/bus/Message.h"

namespace lumen {

class Button;
class DownloadAssetPanel;
class Image;
class NoCoinPanel;
class StatRow;
class Text;
class UpgradeElement;

/// The upgrade screen: the current hotel's list, and beside it what the selected item's next level brings
/// and costs. UpgradePanelState.cpp shows, and UpgradePurchases.cpp spends.
class UpgradePanelState : public State, public IMessageHandle {
public:
    static constexpr const char* adsName = "upgrade_speedup";
    /// A stored 1 from a tap on the video button until a speed-up has been earned.
    static constexpr const char* STOP = "stop";

    static void Describe(Description& d);
    /// The template of a hotel's list, which is in that hotel's bundle.
    static Template<> ListOf(int chapter);
    /// Where a player who is short of gems is sent.
    static void OpenShop();

    /// A balance or a level has changed.
    void Handle(const Message& message) override;

    void OnClickElement(int elementID);
    /// Null when there is none.
    UpgradeElement* GetElement(int elementID) const;
    void SelectElementWithId(int id);
    /// Turns to the element whose upgrade has just been applied. The selection stays while the player is
    /// paying for it, since the offer of missing coins upgrades whatever is selected when it is bought, and
    /// while a tutorial is on, whose hand points at the selected item's upgrade button.
    void OnUpgradeApplied(int elementID);

    void OnClickUpgrade();
    /// Starts the selected upgrade, which has been paid for.
    void Upgrade();
    void OnClickFinish();
    Routine OnClickWatchAds();
    Routine OnClickClose();

    /// The prices that are shown for the selected upgrade.
    int CoinPrice() const { return coinPrice; }
    int GemPrice() const { return gemPrice; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void LoadList(int chapter);
    Routine SelectAfterDelay();
    void ShowBalances() const;
    void ShowDetails();
    void ShowPrices();
    void ShowCountDown() const;
    void SpeedUp(UpgradeElement& element);
    Routine HoldButtons();

    Ref<Text> hotelTittle, machineTittle, maxLevelText;
    Ref<Text> coinBgText, gemBgText;
    Ref<Text> coinText, upgradeGemText, durationText;
    Ref<Text> waitTime, gemText;
    Ref<Image> waitBar;
    Ref<Image> currentElementIcon, upgradedElementIcon, maxUpgradeIcon;
    /// For a locked item, and for any other.
    std::vector<Look> itemMats;
    std::vector<Ref<StatRow>> statPanels;
    Ref<Object> listHolder, details, buttons;
    Ref<Object> upgradeGemGroup, upgradeBtnPanel, upgradeBtnFinishPanel;
    Ref<Button> watchAdsBtn;
    Template<NoCoinPanel> noCoinPanel;
    /// Points at the upgrade that the current level is balanced for.
    Template<> upgradeTut;
    Template<DownloadAssetPanel> downloadPanel;
    Sound openClip, spendClip;

    /// The hotel whose list is loaded.
    int currentWorldIndex = -1;
    Ref<Object> activeUpgradePanel;
    std::vector<Ref<UpgradeElement>> elements;
    Ref<UpgradeElement> currentElement;
    Ref<NoCoinPanel> openNoCoinPanel;
    int shownLevel = 0;
    int coinPrice = 0;
    int gemPrice = 0;
    int finishPrice = 0;
    float maxWaitTime = 0;
};

}  // namespace lumen
