/*
 * Runs one furniture slot of a room, from showing its saved state to buying it and changing its
 * skin. SetUpData derives picture, button and state from the status that DecoController stores for
 * the slot's ID. A tap leads through Open either to the purchase sheet or to the skin panel, and a
 * purchase goes on through the flying star to OnCompleteUnlock, which takes the payment.
 * DecoController's IsSelect1 lets one slot be open at a time, and buttonStep holds the one pending
 * step of the change-mode buttons.
 */
#include "decoration/ItemDecoController.h"

#include "decoration/DecoController.h"
#include "decoration/DecoRoomController.h"
#include "decoration/Furniture.h"
#include "decoration/FurnitureEffects.h"
#include "engine/Engine.h"
#include "foundation/Foundation.h"

namespace lumen {
namespace {

DecoController& Deco() {
    return DecoController::Instance();
}

}  // namespace

void ItemDecoController::Describe(Description& d) {
    using Self = ItemDecoController;
    BasePanel::Describe(d);
    d.Field("ID", &Self::ID);
    d.Field("HasTransactionEffect", &Self::HasTransactionEffect);
    d.Field("HasDefaultImage", &Self::HasDefaultImage);
    d.Field("ImgItem", &Self::ImgItem);
    d.Field("BtnSelect", &Self::BtnSelect);
    // May be absent, which is why ShowChangeItemEffect tests it before use.
    d.Optional("aniItem", &Self::aniItem);
    d.Field("mmte", &Self::mmte);
    d.Field("UnlockSuccessEffect", &Self::UnlockSuccessEffect);
    d.Field("aniChangeFurnitureBtn", &Self::aniChangeFurnitureBtn);
    d.Field("btnChange", &Self::btnChange);
    d.Field("BtnChangeWithAds", &Self::BtnChangeWithAds);
    d.Field("btnLock", &Self::btnLock);
    d.Field("panels", &Self::panels);
    d.Field("goPanelUnlock", &Self::goPanelUnlock);
    d.Field("imgUnlockIcon", &Self::imgUnlockIcon);
    d.Field("imgUnlockCurrency", &Self::imgUnlockCurrency);
    d.Field("txtUnlockTask", &Self::txtUnlockTask);
    d.Field("txtUnlockBalance", &Self::txtUnlockBalance);
    d.Field("txtUnlockPrice", &Self::txtUnlockPrice);
    d.Handler("OnItemCLick", &Self::OnItemCLick);
    d.Handler("OnChangeItemChangeFurnitureUI", &Self::OnChangeItemChangeFurnitureUI);
    d.Handler("OnBtnPanelUnlockClick", &Self::OnBtnPanelUnlockClick);
    d.Shows({"deco_do_first", "deco_balance"});
    DescribeSkins(d);
}

std::string ItemDecoController::Status() const {
    return Deco().GetFurnitureStatus(ID);
}

int ItemDecoController::SavedSkin() const {
    // The status of a placed item is its skin number as text; a status that is not a number counts
    // as skin 0.
    return ParseInt(Status()).value_or(0);
}

void ItemDecoController::SetUpData(const FurnitureItem& item) {
    furnitureItem = item;
    const std::string status = Status();
    const bool isPlaced = FurnitureStatus::IsPlaced(status);
    isUnlock = status != FurnitureStatus::locked;

    // Being ready to buy is tested before the price, so an item that cannot be bought yet is
    // ignored however much the player has.
    idcState = !Deco().SavedRoom().IsReadyToBuy(item) ? ItemDecoControllerState::ignore
               : CanAfford(item)                      ? ItemDecoControllerState::canUnlock
                                                      : ItemDecoControllerState::llock;
    BtnSelect->SetEnabled(isUnlock);
    ImgItem->sprite = isPlaced ? SkinPicture(ID, SavedSkin()) : WornPicture(ID);
    // An item not yet placed shows its worn picture only if the slot has a default image;
    // otherwise the place stays empty.
    ImgItem->Owner().SetActive(isPlaced || HasDefaultImage);
    ShowSelection(SavedSkin());
    ShowAdsSkinState();
}

// Change-furniture mode

void ItemDecoController::SetUpdataChangeFurniture(float delay) {
    BtnSelect->interactable = false;
    HideAll();
    // The lock goes before the others: an unbought item shows it even if it has a skin for ads.
    // The ads button stays only until that skin is open.
    const Ref<Object> button = Status() == FurnitureStatus::locked ? btnLock
                               : hasAds && !IsAdsSkinOpen()        ? BtnChangeWithAds
                                                                   : btnChange;
    // Cancels a hiding step still pending, which would otherwise take the new button away again.
    buttonStep.Stop();
    buttonStep = Tween::Call(*this, delay, [this, button] {
        button->SetActive(true);
        ActiveaniChangeFurnitureBtn(true);
    });
}

void ItemDecoController::HideChangeFurniture(float delay) {
    buttonStep.Stop();
    buttonStep = Tween::Call(*this, delay, [this] {
        aniChangeFurnitureBtn->Play("RoomItemDecoChangeFurnitureBtnOff");
        // Kept in the same buttonStep, so that a Stop also cancels this second stage. The slot is
        // refreshed and can be tapped again only after the button has left.
        buttonStep = Tween::Call(*this, leaves, [this] {
            HideAll();
            SetUpData(furnitureItem);
            BtnSelect->interactable = true;
        });
    });
}

// Unlike HideChangeFurniture, neither refreshes the slot nor makes BtnSelect interactable, because
// the mode is only interrupted.
void ItemDecoController::HideChangeFurniture2() {
    aniChangeFurnitureBtn->Play("RoomItemDecoChangeFurnitureBtnOff");
    buttonStep.Stop();
    buttonStep = Tween::Call(*this, leaves, [this] { HideAll(); });
}

void ItemDecoController::ActiveaniChangeFurnitureBtn(bool active) {
    aniChangeFurnitureBtn->Owner().SetActive(active);
    if (active) aniChangeFurnitureBtn->PlayFrom("RoomItemDecoChangeFurnitureBtn");
}

void ItemDecoController::HideAll() const {
    for (const auto& button : {btnLock, btnChange, BtnChangeWithAds}) button->SetActive(false);
    aniChangeFurnitureBtn->Owner().SetActive(false);
}

// Opening and buying

void ItemDecoController::OnItemCLick() {
    if (Deco().IsSelect1) return;
    SelectedAnimation();
    Open();
}

void ItemDecoController::OnChangeItemChangeFurnitureUI() {
    // The buttons can still be tapped while they shrink away.
    if (Deco().IsSelect1 || !Deco().isChangingFurniture) return;
    // A locked item whose condition is not met opens nothing; the refusal names the task that has
    // to be done first.
    if (!isUnlock && !Deco().SavedRoom().IsReadyToBuy(furnitureItem)) {
        const std::string first = FurnitureTask::Of(furnitureItem.UnlockCondition).description;
        return Deco().Refuse(FillIn(Localize("deco_do_first"), {first}));
    }
    IsOnChangeItemChangeFurnitureUI = true;
    Deco().SuspendChangeFurniture(ID);
    HideChangeFurniture2();
    Open();
}

void ItemDecoController::Open() {
    Deco().IsSelect1 = true;
    // Remembered so that ShowChangeItemEffect can tell whether the picture has changed.
    OldSprite = ImgItem->sprite;
    if (!isUnlock) return OnBtnUnlockClick();
    ShowPanelSelectItem();
    Deco().PlaySoundSelectItemDecor();
}

void ItemDecoController::OnBtnUnlockClick() {
    Deco().PlaySoundSelectItemDecor();
    const FurnitureTask task = FurnitureTask::Of(ID);
    imgUnlockIcon->sprite = task.icon;
    txtUnlockTask->SetText(task.description);
    txtUnlockBalance->SetText(FillIn(Localize("deco_balance"), {std::to_string(BalanceFor(furnitureItem))}));
    ShowPrice(furnitureItem, *txtUnlockPrice, *imgUnlockCurrency);
    OpenSheet(*goPanelUnlock, ItemDecoControllerState::unlockPanel);
}

// Checks the price before closing the sheet, and goes on to the purchase only if CloseSheet
// succeeds, so a tap that closes nothing buys nothing.
void ItemDecoController::OnBtnPanelUnlockClick() {
    if (!CanAfford(furnitureItem)) {
        Deco().RefusePrice(furnitureItem);
        return OnHide();
    }
    if (!CloseSheet()) return;
    // The qualified name runs the base class's version, not an override.
    BasePanel::OnHide();
    OnNotepadUnlockItem();
}

void ItemDecoController::OnNotepadUnlockItem() {
    DecoController& deco = Deco();
    // Checked once more just before the star leaves, as nothing has been paid so far. The payment
    // is taken only when the star lands.
    if (isUnlock || !CanAfford(furnitureItem)) return deco.AbandonPurchase();
    deco.SpawnBlockScreen();
    deco.PlaySoundUnlockItem();
    const Vec3 target = btnLock->WorldPosition();
    DropItemFly& star =
        deco.pfStarFly.InstantiateAt({Vec2(deco.starIcon->WorldPosition()), target.z}, &Owner());
    star.picture->sprite = CurrencyOf(furnitureItem);
    // The callback's 0 stands for payment in stars and 1 for gems. The block screen stays up
    // during the flight and is removed in OnCompleteUnlock.
    star.StartRoutine(
        star.IMove(target, 1, Guard([this] { OnCompleteUnlock(furnitureItem.CostsStars() ? 0 : 1); })));
}

void ItemDecoController::OnCompleteUnlock(int type) {
    constexpr float sheetOpensAfter = 0.2f;
    isFirstUnlock = ShowProgressBar = isUnlock = true;
    // The status comes first, so that no save can hold the payment without it.
    Deco().SetFurnitureStatus(ID, "0");
    DataController& data = DataController::Instance();
    if (type == 0) {
        data.AddSpendStar(furnitureItem.Price());
        data.SaveData();
    } else {
        // The price is added as a negative number: 50 gems and a price of 20 leave 30.
        data.SetGem(Utils::Sum(data.Gem(), -1.0 * furnitureItem.Price()));
    }
    // Sent after both the status and the balance have changed, so that listeners do not read half
    // a purchase.
    Send(KyxMessageType::OnDataChange);
    SelectedAnimation();
    Tween::Call(*this, sheetOpensAfter, [this] {
        Deco().DespawnBlockScreen();
        // Taken before skin 0 is chosen below, while the slot still has its picture from before
        // the purchase.
        OldSprite = ImgItem->sprite;
        ShowPanelSelectItem();
        OnPSIItemCLick(0);
    });
}

// Effects

void ItemDecoController::SelectedAnimation() {
    constexpr float dimmest = 0.78f, seconds = 0.5f;
    // Stops an earlier pulse first, so that two tweens do not write the colour at once. The light
    // then swings between 1 and 0.78, half a second each way.
    ChangeImgColor.Stop();
    ChangeImgColor = Tween::Value(*this, 1, dimmest, seconds, [this](float light) {
                         ImgItem->color = {light, light, light, 1};
                     }).Repeating(Tween::Repeat::YoYo);
}

void ItemDecoController::KillChangeImgColor() {
    ChangeImgColor.Stop();
    ImgItem->color = {};
}

void ItemDecoController::ShowChangeItemEffect() {
    constexpr float lands = 0.4f, effectEnds = 0.8f;
    // Choosing the same picture again shows no effect. A purchase sets ShowProgressBar, which lets
    // it through regardless.
    if (!ShowProgressBar && OldSprite == ImgItem->sprite) return;
    const auto sparkle = [this] {
        UnlockSuccessEffect->SetActive(true);
        Deco().PlaySoundItemApear();
    };
    if (aniItem && !HasTransactionEffect) aniItem->PlayFrom("RoomItemComplete1");
    // With an animation or a wipe the sparkle waits 0.4 seconds and so shows for 0.4; without
    // either it starts at once and shows for 0.8.
    if (aniItem || HasTransactionEffect) {
        Tween::Call(*this, lands, sparkle);
    } else {
        sparkle();
    }
    Tween::Call(*this, effectEnds, [this] { UnlockSuccessEffect->SetActive(false); });
}

// Sets the slot's start for the refurnishing: hidden, covered by the worn picture ready for a
// wipe, or simply showing the worn picture.
void ItemDecoController::PrepareCompleteRoomAnimation(bool isShow) {
    if (!isShow) {
        ImgItem->Owner().SetActive(false);
    } else if (HasTransactionEffect) {
        mmte->Prepare(WornPicture(ID));
    } else {
        ImgItem->sprite = WornPicture(ID);
    }
}

void ItemDecoController::DoCompleteRoomAnimation(bool isShow) {
    // The wipe was made ready in PrepareCompleteRoomAnimation, so here it only has to start. The
    // other slots get their saved skin and are switched on, which also brings back the hidden
    // ones.
    if (isShow && HasTransactionEffect) return mmte->DoAnimation({});
    ImgItem->sprite = SkinPicture(ID, SavedSkin());
    ImgItem->Owner().SetActive(true);
    ShowChangeItemEffect();
}

}  // namespace lumen
