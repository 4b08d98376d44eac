/*
 * Chooses between two star offers, one for a video and one for a pack, and runs their buttons and
 * popups. The lobby icons and the notepad buttons ask the same two conditions, so both places
 * follow the same rules. A click opens a popup and starts a coroutine that waits for it to go,
 * then restores what made way for it. Dismissing a popup first records a cool-down and then has
 * the matching lobby icon decide again.
 */
#include "rewards/bonuses/StarOffers.h"

#include "decoration/NotepadPanel.h"
#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "foundation/widgets/AnimationControllers.h"
#include "lobby/mainmenu/LobbyState.h"
#include "rewards/Popups.h"
#include "services/ads/AdsController.h"
#include "services/audio/AudioController.h"

namespace lumen {
namespace {

// MoreStarsCanvas has the same name as its default, so dismissing either popup then counts against
// the one placement that both conditions read.
constexpr const char* starPlacement = "star";
constexpr LevelKey lastLevelWithoutStarOffers{1, 5};
/// World units to either side of the middle, and the seconds from one end to the other.
constexpr float driftReach = 7;
// From -7 to 7 is 14 units, so a crossing averages 0.7 units a second, and there and back takes 40
// seconds.
constexpr float driftSeconds = 20;
constexpr float notepadEntranceDelay = 0.1f;

bool HasReachedStarOffers() {
    return LevelDataController::Instance().LatestKey() > lastLevelWithoutStarOffers;
}

bool IsLuckyStarOffered() {
    return AdsController::Instance().CanOffer(starPlacement) && HasReachedStarOffers();
}

/// The videos are used up, and the last one's cool-down is over.
bool IsStarPackOffered() {
    AdsController& ads = AdsController::Instance();
    // While a cool-down runs this is false, which is how dismissing the pack hides its icon.
    return !ads.CanShowAds(starPlacement) && !ads.HasCooldown(starPlacement) && HasReachedStarOffers();
}

// Reaches the lobby icons only, as the notepad buttons are of other types. Without such an icon in
// the scene it does nothing.
template <class Icon>
void DecideAgain() {
    if (Icon* icon = FindFirst<Icon>()) icon->Decide();
}

/// Closes a popup, and keeps its button away for a cool-down.
template <class Icon>
void Dismiss(Object& popup, const std::string& adsName) {
    ClosePopup(popup);
    // Must come before DecideAgain, whose decision reads the cool-down recorded here.
    AdsController::Instance().OnDontWatchAds(adsName);
    DecideAgain<Icon>();
}

}  // namespace

LuckyStarCanvas::LuckyStarCanvas() : VideoBonusCanvas(starPlacement, BoostType::Star, 1) {}

void LuckyStarCanvas::Describe(Description& d) {
    VideoBonusCanvas::Describe(d);
    d.Field("toolTips", &LuckyStarCanvas::toolTips);
}

void LuckyStarCanvas::OnClickClose() {
    // Nothing here hides the tip again, so the next tap closes the popup.
    if (!toolTips->IsActive()) return toolTips->SetActive(true);
    Dismiss<LuckyStarController>(Owner(), starPlacement);
}

Callback LuckyStarCanvas::AfterPrize() const {
    // A free function that needs nothing from the canvas, which is closed by the time it runs. Pay
    // has counted the view by then, so the decision takes it into account.
    return DecideAgain<LuckyStarController>;
}

void MoreStarsCanvas::Describe(Description& d) {
    Component::Describe(d);
    d.Field("adsName", &MoreStarsCanvas::adsName);
    d.Field("toolTips", &MoreStarsCanvas::toolTips);
    d.Field("openClip", &MoreStarsCanvas::openClip);
    d.Handler("OnClickClose", &MoreStarsCanvas::OnClickClose);
    d.Handler("AfterClickPurchase", &MoreStarsCanvas::AfterClickPurchase);
    d.Plays({"Appear", "Disappear"});
}

void MoreStarsCanvas::OnStart() {
    Owner().Get<Animator>().Play("Appear");
    PlaySfx(openClip);
}

void MoreStarsCanvas::OnClickClose() const {
    if (!toolTips->IsActive()) return toolTips->SetActive(true);
    AfterClickPurchase();
}

// Serves both the second closing tap and a click on the purchase, so either way the cool-down
// starts and the icon decides again.
void MoreStarsCanvas::AfterClickPurchase() const {
    Dismiss<MoreStarsController>(Owner(), adsName);
}

void FloatingStarButton::Describe(Description& d) {
    ArrivalIcon::Describe(d);
    d.Field("popup", &FloatingStarButton::popup);
    d.Handler("OnClickBtn", &FloatingStarButton::OnClickBtn);
}

void FloatingStarButton::OnStart() {
    // The tween is given only its target, so the button has to stand at the left end before it
    // starts.
    Owner().SetWorldPosition({-driftReach, 0, 0});
    Tween::MoveInWorld(Owner(), {driftReach, 0, 0}, driftSeconds).Repeating(Tween::Repeat::YoYo);
}

void FloatingStarButton::OnClickBtn() {
    MakeWayFor(popup.Instantiate());
}

// Static, and works on its own references, so it can finish even if the button goes while the
// popup is open.
Task<> FloatingStarButton::MakeWayFor(Ref<Object> opened) {
    const Ref<LobbyState> lobby = FindFirst<LobbyState>();
    if (lobby) lobby->HideCenter();
    co_await Until([opened] { return !opened; });
    // Tested again, because the lobby may have gone during the wait.
    if (lobby) lobby->ShowCenter();
}

bool LuckyStarController::IsUnlocked() const {
    return IsLuckyStarOffered();
}

bool MoreStarsController::IsUnlocked() const {
    return IsStarPackOffered();
}

void NotepadStarButton::Describe(Description& d) {
    Component::Describe(d);
    d.Field("button", &NotepadStarButton::button);
    d.Field("popup", &NotepadStarButton::popup);
    d.Handler("OnClickBtn", &NotepadStarButton::OnClickBtn);
}

void NotepadStarButton::OnEnable() {
    // Hidden first, so that an earlier decision does not show during the delay in Enter.
    button->Owner().SetActive(false);
    StartRoutine(Enter());
}

Routine NotepadStarButton::Enter() {
    co_await RealSeconds(notepadEntranceDelay);
    if (!IsUnlocked()) co_return;
    button->Owner().SetActive(true);
    button->PlayAnimation(entrance, false);
    // Queued behind the entrance, and then repeated until something else is played.
    button->AddAnimation(idle, true, 0);
}

/// The notepad's corner of star offers makes way for the popup, and comes back with a fresh decision.
Task<> NotepadStarButton::OnClickBtn() {
    const Ref<Object> opened = popup.Instantiate();
    const Ref<NotepadPanel> notepad = FindFirst<NotepadPanel>();
    if (notepad) notepad->HideAddStarBtn();
    co_await Until([opened] { return !opened; });
    // The wait can outlast the notepad and this component. IsAlive has to be asked before Owner is
    // used.
    if (!notepad || !IsAlive() || !Owner().IsActiveInHierarchy()) co_return;
    notepad->ShowAddStarBtn();
    // Called by hand, because the object stayed active and the button would otherwise keep its old
    // decision.
    OnEnable();
}

bool LuckyStarControllerInNotepad::IsUnlocked() const {
    return IsLuckyStarOffered();
}

bool MoreStarsControllerInNotepad::IsUnlocked() const {
    return IsStarPackOffered();
}

}  // namespace lumen
