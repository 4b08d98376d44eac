/*
 * Runs the popups that sell the timed packs. An OfferPopup gets its callback right after it is
 * made, then its OnStart plays the greeting and starts a count-down; the weekend and daily sales
 * also close themselves when the time is over. The ways of closing meet in OnPurchaseComplete,
 * where isClosing lets the first one through. FlashSalePanel is separate and has no callback or
 * count-down.
 */
#include "rewards/offers/OfferPopups.h"

#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "lobby/mainmenu/LobbyState.h"
#include "platform/store/StoreSheet.h"
#include "rewards/Countdown.h"
#include "rewards/PackTables.h"
#include "rewards/Popups.h"
#include "rewards/offers/OfferControllers.h"
#include "rewards/offers/ShopElement.h"
#include "services/audio/AudioController.h"

namespace lumen {
namespace {

constexpr double packsAtMidnight = 500;
constexpr double packsNeverSold = 5;
constexpr float flashCloseSeconds = 0.2f;

}  // namespace

void OfferPopup::Describe(Description& d) {
    Component::Describe(d);
    d.Field("packId", &OfferPopup::packId);
    d.Field("countDownText", &OfferPopup::countDownText);
    d.Field("openClip", &OfferPopup::openClip);
    d.Handler("OnClickClose", &OfferPopup::OnClickClose);
    d.Handler("OnPurchaseComplete", &OfferPopup::OnPurchaseComplete);
    d.Plays({"Disappear"});
}

void OfferPopup::SetCallBack(Callback next) {
    callBack = std::move(next);
    // The shop elements get copies, so a later change of callback has to come through here as
    // well. It must be set before OnStart, where DailySalePack may already close and run it.
    for (ShopElement* element : Owner().FindAllBelow<ShopElement>(true)) element->callBack = callBack;
}

void OfferPopup::Greet() const {
    PlaySfx(openClip);
}

void OfferPopup::OnClickClose() {
    // OnPurchaseComplete does not tell whether it closed anything, so this is tested first to keep
    // the callback from running twice.
    if (isClosing) return;
    OnPurchaseComplete();
    if (callBack) callBack();
}

void OfferPopup::OnPurchaseComplete() {
    // Closing by this method alone does not run the popup's own callback.
    if (std::exchange(isClosing, true)) return;
    LobbyState::ShowSideMenus();
    ClosePopup(Owner());
}

Routine OfferPopup::CountDown(double since) {
    const double end = since + CataloguePack(packId).lifeTime;
    // The time left is read anew on each round, so the waits cannot add up to an error. Reaching
    // zero ends the routine and leaves the popup open.
    for (double left = 0; (left = ShowTimeLeft(*countDownText, end)) > 0;) {
        OnTick(left);
        co_await RealSeconds(1);
    }
}

Routine OfferPopup::CloseWhenOver(double since) {
    co_await CountDown(since);
    // A purchase that is under way gets its say first.
    co_await Until([] { return !FindFirst<StoreSheet>(); });
    // If the purchase has meanwhile closed the popup, isClosing makes this call do nothing.
    OnClickClose();
}

void PackController::OnStart() {
    Greet();
    // This count-down just feeds the text; the popup stays open at zero.
    StartRoutine(CountDown(StarterPackController::FirstOfferOf(packId)));
}

void WeekendSalePack::Describe(Description& d) {
    OfferPopup::Describe(d);
    d.Field("days", &WeekendSalePack::days);
}

void WeekendSalePack::OnStart() {
    Greet();
    const std::optional<double> start = days.Start();
    // Without a start, or for a player who has not paid, no count-down runs and the popup waits to
    // be closed.
    if (start && PlayerClassifyController::Instance().IsPaidUser()) StartRoutine(CloseWhenOver(*start));
}

void DailySalePack::Describe(Description& d) {
    OfferPopup::Describe(d);
    d.Field("currentPackText", &DailySalePack::currentPackText);
    d.Field("days", &DailySalePack::days);
    d.Handler("OnClickClaim", &DailySalePack::OnClickClaim);
}

void DailySalePack::OnStart() {
    if (days.IncludeToday() && DailySaleDays::WasBoughtToday()) {
        // Closing the regular way brings the side menus back and runs the callback, so whatever
        // waits for this popup goes on. Hiding it then spares the player the sight of it, and
        // returning here skips the greeting.
        OnClickClose();
        Owner().SetActive(false);
        return;
    }
    Greet();
    StartRoutine(CloseWhenOver(MidnightStamp()));
}

void DailySalePack::OnTick(double secondsLeft) {
    // The number follows the clock and not a stock: half a day left gives 0.5 * 500 = 250. At 864
    // seconds it comes to 5, and from there the text keeps its last value.
    const double packsLeft = secondsLeft / DateTime::secondsPerDay * packsAtMidnight;
    if (packsLeft > packsNeverSold) currentPackText->SetText(Utils::ToInt(packsLeft));
}

void DailySalePack::OnClickClaim() const {
    DailySaleDays::MarkBoughtToday();
    // The icon may not be in the scene. The mark stored above hides it the next time it starts.
    if (const auto* icon = FindFirst<DailySalePackController>()) icon->SilentPack();
}

void FlashSalePanel::Describe(Description& d) {
    Component::Describe(d);
    d.Field("confirmPanel", &FlashSalePanel::confirmPanel);
    d.Field("openClip", &FlashSalePanel::openClip);
    d.Handler("OnClickOpenConfirmPanel", &FlashSalePanel::OnClickOpenConfirmPanel);
    d.Handler("OnClickCloseConfirmPanel", &FlashSalePanel::OnClickCloseConfirmPanel);
    d.Handler("OnClickClose", &FlashSalePanel::OnClickClose);
    d.Plays({"Appear", "Disappear"});
}

void FlashSalePanel::OnStart() {
    Owner().Get<Animator>().Play("Appear");
    PlaySfx(openClip);
}

void FlashSalePanel::OnClickOpenConfirmPanel() const {
    confirmPanel->SetActive(true);
    confirmPanel->Get<Animator>().Play("Appear");
}

void FlashSalePanel::OnClickCloseConfirmPanel() const {
    confirmPanel->Get<Animator>().Play("Disappear");
    // The panel is switched off after a delay, because doing it at once would cut the animation
    // short.
    Tween::Call(*this, flashCloseSeconds, [this] { confirmPanel->SetActive(false); });
}

void FlashSalePanel::OnClickClose() const {
    ClosePopup(Owner(), flashCloseSeconds);
}

}  // namespace lumen
