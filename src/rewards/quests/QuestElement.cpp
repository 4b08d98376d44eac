/*
 * Drives the quest rows and the milestone boxes of the panel above them. A row draws its state
 * from its `Quest`, and its buttons either finish the quest for gems or claim the prize, after
 * which the row redraws itself and has the panel refresh. Boxes compare the panel's gained energy
 * with their own threshold and remember in a stored setting that they were opened. In both, the
 * claim is recorded before the reward is given or shown.
 */
#include "rewards/quests/QuestElement.h"

#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "rewards/Popups.h"
#include "rewards/daily/RewardPanel.h"
#include "rewards/offers/ShopElement.h"
#include "rewards/offers/ShopPanelState.h"
#include "rewards/quests/Quest.h"
#include "rewards/quests/QuestController.h"
#include "rewards/quests/QuestPanel.h"
#include "services/audio/AudioController.h"

namespace lumen {
namespace {

/// The stored setting that counts the claims since the rows were last cleared of their grey.
constexpr const char* claimCountKey = "Count_Quest_is_claim";
constexpr int claimsThatClear = 5;
constexpr int mostProps = 7;
constexpr float propHeadStart = 0.1f;
constexpr float tooltipSeconds = 1.5f;

QuestPanel& PanelOf(const Component& part) {
    return *Ref<QuestPanel>(part.Owner().FindAbove<QuestPanel>());
}

}  // namespace

void QuestElement::Describe(Description& d) {
    Component::Describe(d);
    d.Field("questId", &QuestElement::questId);
    d.Field("energyReward", &QuestElement::energyReward);
    d.Field("gemCost", &QuestElement::gemCost);
    d.Field("goBtn", &QuestElement::goBtn);
    d.Field("finishBtn", &QuestElement::finishBtn);
    d.Field("claimBtn", &QuestElement::claimBtn);
    d.Field("tick", &QuestElement::tick);
    d.Field("layer0", &QuestElement::layer0);
    d.Field("progressForeground", &QuestElement::progressForeground);
    d.Field("progressText", &QuestElement::progressText);
    d.Field("tittle", &QuestElement::tittle);
    d.Field("description", &QuestElement::description);
    d.Field("gemCostText", &QuestElement::gemCostText);
    d.Field("energyText", &QuestElement::energyText);
    d.Field("prize", &QuestElement::prize);
    d.Field("coinPropPrefab", &QuestElement::coinPropPrefab);
    d.Field("gemPropPrefab", &QuestElement::gemPropPrefab);
    d.Field("energyPrefab", &QuestElement::energyPrefab);
    d.Field("finishClip", &QuestElement::finishClip);
    d.Field("claimClip", &QuestElement::claimClip);
    d.Field("rewardClip", &QuestElement::rewardClip);
    d.Handler("OnClickFinnish", &QuestElement::OnClickFinnish);
    d.Handler("OnClickClaim", &QuestElement::OnClickClaim);
}

void QuestElement::OnCreate() {
    // The row's other methods use `questData` without a null check, so `questId` must be the id of
    // a registered quest.
    questData = QuestController::Instance().GetQuestById(questId);
}

void QuestElement::OnEnable() {
    // A row whose quest is not one of today's switches itself off before any text is filled in.
    if (!IsShown()) return Owner().SetActive(false);
    tittle->SetKey(questData->titleKey.name);
    description->SetText(
        FillIn(Localize(questData->descriptionKey.name), {std::to_string(questData->rewardThreshold)}));
    gemCostText->SetText(gemCost);
    energyText->SetText(fmt::format("+{}", energyReward));
    prize->ShowPack(questData->rewardPack);
    InitElement();
}

bool QuestElement::IsShown() const {
    return questData->isActivated;
}

bool QuestElement::IsQuestCompleted() const {
    return questData->IsCompleted();
}

bool QuestElement::IsQuestClaimed() const {
    return questData->isClaimed;
}

void QuestElement::InitElement() const {
    const Quest& quest = *questData;
    // The casts keep the fraction: 3 of 5 fills 0.6 of the bar, where whole numbers would give 0.
    // A count beyond the goal stops at 1.
    progressForeground->fillAmount =
        std::min(static_cast<float>(quest.count) / static_cast<float>(quest.rewardThreshold), 1.0f);
    progressText->SetText(quest.Progress());
    // The go and finish buttons show until the goal is reached, then the claim button takes their
    // place, and after the claim only the tick is left.
    goBtn->SetActive(!quest.IsCompleted());
    finishBtn->SetActive(!quest.IsCompleted());
    claimBtn->SetActive(quest.IsClaimable());
    tick->SetActive(quest.isClaimed);
}

void QuestElement::EnableLayer0() const {
    if (!IsQuestPaid()) return;
    // With nothing stored this reads -1, so a paid row is grey.
    const int claims = Prefs().GetInt(claimCountKey, -1);
    // Counts 1 to 4 keep the grey. At 5 the first paid row to ask clears its own and stores 0, and
    // the rows after it then read 0, so testing for 0 lets them clear as well.
    const bool isCleared = claims == claimsThatClear || claims == 0;
    layer0->SetActive(!isCleared);
    if (isCleared) Prefs().SetInt(claimCountKey, 0);
}

void QuestElement::OnClickFinnish() const {
    DataController& data = DataController::Instance();
    // Too few gems open the shop and nothing is spent. Exactly enough will do: 10 gems at a cost
    // of 10 leave 0.
    if (data.Gem() < gemCost) return ShopPanelState::Open();
    data.SetGem(data.Gem() - gemCost);
    // Sent after the new balance is set, since listeners such as the shop read the gems again when
    // it arrives.
    Send(KyxMessageType::OnDataChange);
    // Only brings the count to the goal and saves it. The prize still has to be claimed.
    questData->Finish();
    PlaySfx(finishClip);
    InitElement();
}

void QuestElement::OnClickClaim() const {
    if (!questData->IsClaimable()) return;
    // Marked and written before the prize is granted, so another click stops at the check above.
    questData->isClaimed = true;
    questData->SaveToJson();
    GrantPack(questData->rewardPack, "Upgrade_claim");
    // Feeds `EnableLayer0`, which sets it back to 0 once the grey is cleared.
    Prefs().SetInt(claimCountKey, Utils::ToInt(Prefs().GetInt(claimCountKey) + 1.0));
    Send(KyxMessageType::OnDataChange);

    QuestPanel& panel = PanelOf(*this);
    panel.BlockCloseBtn();
    PlaySfx(claimClip);
    for (const auto [type, amount] : ItemsOf(questData->rewardPack)) {
        // Only coins and gems have props to throw. Other items of the pack are granted above
        // without any.
        if (type == BoostType::Coin) ThrowProps(coinPropPrefab, amount);
        if (type == BoostType::Gem) ThrowProps(gemPropPrefab, amount);
    }
    // The energy is only shown flying here; the row stores no total of it.
    ThrowProps(energyPrefab, energyReward);
    InitElement();
    panel.InitPanel(0);
    LogAnalytics(fmt::format("daily_mission_done_{}", questId));
}

void QuestElement::ThrowProps(const Template<>& prop, int amount) const {
    // Props stand for the amount without matching it: 3 coins throw 3, 50 throw 7, and 0 throws
    // none. The index `i` tells `FlyOut` which prop of the group it is moving.
    for (int i = 0; i < std::min(amount, mostProps); ++i) {
        FlyOut(prop.InstantiateAt(prize->Owner().WorldPosition()), i, rewardClip, propHeadStart);
    }
}

void QuestBox::Describe(Description& d) {
    Component::Describe(d);
    d.Field("boxRewardPack", &QuestBox::boxRewardPack);
    d.Field("energyThreshold", &QuestBox::energyThreshold);
    d.Field("tooltip", &QuestBox::tooltip);
    d.Field("prize", &QuestBox::prize);
    d.Field("boxEnergyThreshold", &QuestBox::boxEnergyThreshold);
    d.Field("tick", &QuestBox::tick);
    d.Field("rewardPanelPrefab", &QuestBox::rewardPanelPrefab);
    d.Handler("OnClickBox", &QuestBox::OnClickBox);
}

void QuestBox::OnCreate() {
    boxEnergyThreshold->SetText(energyThreshold);
    prize->ShowPack(boxRewardPack);
}

std::string QuestBox::ClaimKey() const {
    // A threshold of 40 gives "quest_claim40". Boxes need different thresholds, or they would
    // share one setting.
    return BOX_CLAIM + std::to_string(energyThreshold);
}

bool QuestBox::IsReached() const {
    return PanelOf(*this).GetGainedEnergy() >= energyThreshold;
}

bool QuestBox::HasClaimReward() const {
    return Prefs().GetInt(ClaimKey()) == 1;
}

bool QuestBox::CanClaimReward() const {
    return IsReached() && !HasClaimReward();
}

void QuestBox::InitBox() const {
    // Must come before the tick is set, which reads the same setting. A box at 40 that was opened
    // yesterday is put back to 0 when today's energy is 10, and can then be claimed again at 40.
    if (!IsReached()) Prefs().SetInt(ClaimKey(), 0);
    boxEnergyThreshold->Owner().SetActive(!IsReached());
    tick->SetActive(HasClaimReward());
}

void QuestBox::ClaimReward() const {
    if (!CanClaimReward()) return;
    // Stored before the panel appears, so a second call while it is open finds the box already
    // taken.
    Prefs().SetInt(ClaimKey(), 1);
    // Nothing is granted here and `shouldClaim` keeps its default, unlike in the shop, where the
    // pack is granted before its panel opens.
    RewardPanel::Spawn(rewardPanelPrefab, boxRewardPack,
                       {.onClose = Guard([this] { PanelOf(*this).OnBoxTaken(); })});
}

void QuestBox::OnClickBox() const {
    // Clicks are ignored while the tooltip is up, so a single timer runs at a time and an older
    // one cannot hide it early.
    if (tooltip->IsActive()) return;
    tooltip->SetActive(true);
    Tween::Call(*this, tooltipSeconds, [this] { tooltip->SetActive(false); });
}

}  // namespace lumen
