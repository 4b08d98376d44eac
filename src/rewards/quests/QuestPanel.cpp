#include "rewards/quests/QuestPanel.h"

#include "decoration/DecoController.h"
#include "decoration/NotepadPanel.h"
#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "lobby/mainmenu/LevelEntry.h"
#include "lobby/mainmenu/LobbyState.h"
#include "rewards/Countdown.h"
#include "rewards/Popups.h"
#include "rewards/bonuses/RelaxCorner.h"
#include "rewards/quests/QuestController.h"
#include "rewards/quests/QuestElement.h"
#include "services/audio/AudioController.h"

namespace lumen {
namespace {

constexpr int fullEnergy = 100;
constexpr float barSeconds = 1;
constexpr float boxOpeningSeconds = 1;
constexpr float boxSwell = 1.1f;
constexpr float boxSwellSeconds = 0.15f;
constexpr float blockSeconds = 1.5f;
constexpr float redDotDelay = 1;

}  // namespace

void QuestPanel::Describe(Description& d) {
    Component::Describe(d);
    d.Field("progressForeground", &QuestPanel::progressForeground);
    d.Field("energyText", &QuestPanel::energyText);
    d.Field("countDownText", &QuestPanel::countDownText);
    d.Field("boxClaimEffectPrefab", &QuestPanel::boxClaimEffectPrefab);
    d.Field("layer5", &QuestPanel::layer5);
    d.Field("blockLayer", &QuestPanel::blockLayer);
    d.Field("openClip", &QuestPanel::openClip);
    d.Field("progressClip", &QuestPanel::progressClip);
    d.Field("milestoneClip", &QuestPanel::milestoneClip);
    d.Handler("OnClickClose", &QuestPanel::OnClickClose);
    d.Handler("OpenPlayPanel", &QuestPanel::OpenPlayPanel);
    d.Handler("OpenUpgradePanel", &QuestPanel::OpenUpgradePanel);
    d.Handler("OpenNotepadPanel", &QuestPanel::OpenNotepadPanel);
    d.Handler("OpenDecorationPanel", &QuestPanel::OpenDecorationPanel);
    d.Handler("OpenVideoAds", &QuestPanel::OpenVideoAds);
    d.Plays({"Appear", "Disappear"});
}

void QuestPanel::OnCreate() {
    for (QuestElement* row : Owner().FindAllBelow<QuestElement>(true)) questElements.emplace_back(row);
    for (QuestBox* box : Owner().FindAllBelow<QuestBox>(true)) questBoxes.emplace_back(box);
    QuestController::Instance().CheckQuestElementIsCompleted();
}

void QuestPanel::OnStart() {
    SortRows();
    ShowEnergy();
    ShowBar(currentEnergy);
    Owner().Get<Animator>().Play("Appear");
    PlaySfx(openClip);
    StartRoutine(CountDown());
    LogAnalytics("daily_mission_viewed");
    OnBoxTaken();
}

void QuestPanel::OnDestroy() {
    if (const auto* quests = QuestController::TryInstance()) quests->CheckQuestElementIsCompleted();
}

int QuestPanel::EnergyOf(bool (QuestElement::*counts)() const) const {
    int energy = 0;
    for (const Ref<QuestElement>& row : questElements) energy += (*row.*counts)() ? row->energyReward : 0;
    return energy;
}

int QuestPanel::GetGainedEnergy() const {
    return EnergyOf(&QuestElement::IsQuestPaid);
}

void QuestPanel::SortRows() const {
    std::vector<Ref<QuestElement>> rows = questElements;
    std::ranges::stable_sort(rows, {}, [](const Ref<QuestElement>& row) {
        return row->IsQuestClaimed() ? 2 : row->IsQuestCompleted() ? 0 : 1;
    });
    for (int place = 0; const Ref<QuestElement>& row : rows) row->Owner().SetSiblingIndex(place++);
}

void QuestPanel::ShowEnergy() {
    const int energy = EnergyOf(&QuestElement::IsQuestClaimed);
    energyText->SetText(energy);
    layer5->SetActive(energy == fullEnergy);
    currentEnergy = static_cast<float>(energy);
    for (const Ref<QuestElement>& row : questElements) row->EnableLayer0();
}

void QuestPanel::ShowBar(float energy) const {
    progressForeground->fillAmount =
        energy / static_cast<float>(std::max(1, EnergyOf(&QuestElement::IsShown)));
}

void QuestPanel::InitPanel(float delay) {
    const float shown = currentEnergy;
    ShowBar(shown);
    ShowEnergy();
    PlaySfx(progressClip);
    barGrowth.Stop();
    barGrowth =
        Tween::Value(*this, shown, currentEnergy, barSeconds, [this](float energy) { ShowBar(energy); })
            .Curve(Ease::InOutQuad)
            .Delay(delay)
            .OnComplete([this] { CheckAndClaimProgressReward(); });
}

Routine QuestPanel::CountDown() {
    for (double left = MidnightStamp() + DateTime::secondsPerDay - Utils::LocalStamp(); left >= 0;) {
        countDownText->SetText(CountdownText(std::max(0.0, --left)));
        co_await Seconds(1);
    }
}

void QuestPanel::CheckAndClaimProgressReward() {
    if (isClaimingReward) return;
    const auto due = std::ranges::find_if(questBoxes, &QuestBox::CanClaimReward);
    if (due != questBoxes.end()) StartRoutine(OpenBox(due - questBoxes.begin()));
}

Routine QuestPanel::OpenBox(size_t index) {
    isClaimingReward = true;
    Object& box = questBoxes.at(index)->Owner();
    boxClaimEffectPrefab.InstantiateAt(box.WorldPosition()).DestroyAfter(boxOpeningSeconds);
    PlaySfx(milestoneClip);
    Tween::Scale(box, boxSwell, boxSwellSeconds).Curve(Ease::InQuad);
    Tween::Scale(box, 1, boxSwellSeconds).Curve(Ease::OutQuad).Delay(boxSwellSeconds);
    co_await Seconds(boxOpeningSeconds);

    questBoxes.at(index)->ClaimReward();
    LogAnalytics(fmt::format("daily_mission_milestone_{}", index + 1));
}

void QuestPanel::OnBoxTaken() {
    for (const Ref<QuestBox>& box : questBoxes) box->InitBox();
    isClaimingReward = false;
    CheckAndClaimProgressReward();
}

void QuestPanel::BlockCloseBtn() {
    blocking.Stop();
    blocking = StartRoutine(Block());
}

Routine QuestPanel::Block() {
    blockLayer->SetActive(true);
    co_await Seconds(blockSeconds);
    blockLayer->SetActive(false);
}

void QuestPanel::OnClickClose() const {
    LobbyState::ShowSideMenus();
    ClosePopup(Owner());
}

void QuestPanel::OpenSubPanel(const char* state) const {
    OnClickClose();
    if (Object* machine = FindObject("SubCanvas")) machine->Get<StateMachine>().ChangeState(state);
}

void QuestPanel::OpenPlayPanel() const {
    OpenSubPanel(LobbyPanel::play);
}

void QuestPanel::OpenUpgradePanel() const {
    OpenSubPanel(LobbyPanel::upgrade);
}

void QuestPanel::OpenNotepadPanel() const {
    OnClickClose();
    DecoController::Instance().NotepadPanel->ShowPanel();
}

void QuestPanel::OpenDecorationPanel() const {
    LobbyState::HideSideMenus();
    ClosePopup(Owner());
    DecoController::Instance().ShowChangeFurniture(false);
}

void QuestPanel::OpenVideoAds() const {
    OnClickClose();
    if (const auto* corner = FindFirst<FreeRubyVideoRewards>()) corner->OnClickClaim();
}

void QuestIcon::Describe(Description& d) {
    ArrivalIcon::Describe(d);
    d.Field("questPanelPrefab", &QuestIcon::questPanelPrefab);
    d.Field("goNotification", &QuestIcon::goNotification);
    d.Field("timeDelay", &QuestIcon::timeDelay);
    d.Handler("OnClick", &QuestIcon::OnClick);
}

bool QuestIcon::IsUnlocked() const {
    return QuestController::IsQuestUnlocked();
}

void QuestIcon::Decide() {
    ArrivalIcon::Decide();
    QuestController::Instance().InitiateQuest();
}

void QuestIcon::OnUpdate() {
    time += DeltaTime();
    if (time < timeDelay) return;
    time = 0;
    Tween::Call(*this, redDotDelay, [this] {
        const QuestController& quests = QuestController::Instance();
        if (!quests.activeQuests.empty()) goNotification->SetActive(quests.HasClaimableQuest());
    });
}

void QuestIcon::OnClick() const {
    LobbyState::HideSideMenus();
    questPanelPrefab.Instantiate();
}

}  // namespace lumen
