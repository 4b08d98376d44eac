/*
 * Sends a typed gift code to the service and turns the answer into a reward or an error. While a
 * request is under way a blocking panel covers the form, until an answer or a timer lifts it.
 * Success closes the panel and opens the reward, and failure swaps the redeem button for a retry
 * button.
 */
#include "rewards/daily/GiftCodePanel.h"

#include "engine/Engine.h"
#include "engine/ui/TextInput.h"
#include "rewards/Popups.h"
#include "rewards/daily/RewardPanel.h"
#include "services/audio/AudioController.h"
#include "services/logserver/APIController.h"

namespace lumen {
namespace {

constexpr float longestBlock = 15;
constexpr float closeSeconds = 0.25f;

}  // namespace

void GiftCodePanel::Describe(Description& d) {
    Component::Describe(d);
    d.Field("rewardPanelPrefab", &GiftCodePanel::rewardPanelPrefab);
    d.Field("inputField", &GiftCodePanel::inputField);
    d.Field("redeemBtn", &GiftCodePanel::redeemBtn);
    d.Field("retryBtn", &GiftCodePanel::retryBtn);
    d.Field("failPanel", &GiftCodePanel::failPanel);
    d.Field("failMessage", &GiftCodePanel::failMessage);
    d.Field("blockPanel", &GiftCodePanel::blockPanel);
    d.Field("anim", &GiftCodePanel::anim);
    d.Field("material", &GiftCodePanel::material);
    d.Field("failClip", &GiftCodePanel::failClip);
    d.Handler("OnClickRedeem", &GiftCodePanel::OnClickRedeem);
    d.Handler("OnClickRetry", &GiftCodePanel::OnClickRetry);
    d.Handler("OnClickClose", &GiftCodePanel::OnClickClose);
    d.Plays({"Appear", "Disappear"});
}

void GiftCodePanel::OnStart() {
    ShowFailure(false);
    Unblock();
    anim->Play("Appear");
}

void GiftCodePanel::OnUpdate() {
    const bool hasCode = !inputField->Value().empty();
    // The list needs two entries: the usable look, then the disabled one.
    redeemBtn->Get<Image>().look = material.at(hasCode ? 0 : 1);
    redeemBtn->Get<Button>().interactable = hasCode;
}

// Turns away an empty code, a form that shows a failure, and a request still under way.
void GiftCodePanel::OnClickRedeem() {
    // The return key comes here too, whether or not the button can be reached.
    if (inputField->Value().empty() || !redeemBtn->IsActive() || blockPanel->IsActive()) return;

    APIController::Instance().RedeemGiftCode(
        inputField->Value(),
        [close = Guard([this] { OnRedeemSuccess(); }), panel = rewardPanelPrefab](const Pack& pack) mutable {
            close();
            RewardPanel::Spawn(panel, pack);
        },
        Guard([this](const std::string& message) { OnRedeemFailed(message); }));
    blockPanel->SetActive(true);
    // Only lifts the block. The request is not cancelled, so a later answer is still handled.
    blockTimeout = Tween::Call(*this, longestBlock, [this] { Unblock(); });
}

void GiftCodePanel::OnRedeemSuccess() {
    Unblock();
    OnClickClose();
}

void GiftCodePanel::OnRedeemFailed(const std::string& message) {
    Unblock();
    failMessage->SetText(message);
    ShowFailure(true);
    PlaySfx(failClip);
}

void GiftCodePanel::OnClickRetry() {
    ShowFailure(false);
    // With the field empty, OnUpdate disables the redeem button until something is typed.
    inputField->SetValue("");
    inputField->Focus();
}

void GiftCodePanel::OnClickClose() {
    ClosePopup(Owner(), closeSeconds);
}

void GiftCodePanel::ShowFailure(bool hasFailed) const {
    failPanel->SetActive(hasFailed);
    // OnClickRedeem reads this button's state to tell whether a failure is showing.
    redeemBtn->SetActive(!hasFailed);
    retryBtn->SetActive(hasFailed);
}

void GiftCodePanel::Unblock() const {
    // Also reached from OnStart, before a timer was ever set. Stopping it keeps an old timer from
    // lifting the block of a later request.
    blockTimeout.Stop();
    blockPanel->SetActive(false);
}

}  // namespace lumen
