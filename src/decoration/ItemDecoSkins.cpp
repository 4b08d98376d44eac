// The sheets of a slot: choosing a skin, and what follows when a sheet closes.

#include "decoration/DecoController.h"
#include "decoration/DecoRoomController.h"
#include "decoration/Furniture.h"
#include "decoration/FurnitureEffects.h"
#include "decoration/ItemDecoController.h"
#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "services/logserver/APIController.h"

namespace lumen {

void ItemDecoController::DescribeSkins(Description& d) {
    using Self = ItemDecoController;
    d.Field("hasAds", &Self::hasAds);
    d.Field("goPanelSelectItem", &Self::goPanelSelectItem);
    d.Field("goSelectHL", &Self::goSelectHL);
    d.Field("imgSelectIcon", &Self::imgSelectIcon);
    d.Field("iconItemAds", &Self::iconItemAds);
    d.Field("goSelectHLItemAds", &Self::goSelectHLItemAds);
    d.Field("goSelectHLItemAdsOn", &Self::goSelectHLItemAdsOn);
    d.Field("goBGItemAdsOn", &Self::goBGItemAdsOn);
    d.Field("iconAds", &Self::iconAds);
    d.Field("BtnConfirm", &Self::BtnConfirm);
    d.Field("BtnConfirmAds", &Self::BtnConfirmAds);
    d.Field("btnCancel", &Self::btnCancel);
    d.Handler("OnPSIItemCLick", &Self::OnPSIItemCLick);
    d.Handler("OnBtnConfirmClick", &Self::OnBtnConfirmClick);
    d.Handler("OnBtnConfirmAdsClick", &Self::OnBtnConfirmAdsClick);
    d.Handler("OnCancelPanelSelectItemClick", &Self::OnCancelPanelSelectItemClick);
}

bool ItemDecoController::IsAdsSkinOpen() const {
    return DataController::Instance().CheckFurnitureUnlockByAds(ID);
}

void ItemDecoController::OpenSheet(Object& sheet, ItemDecoControllerState state) {
    // The room may be enlarged, and its sheets must not be.
    panels->scale = 1.0f / DecoController::Instance().dcr->Owner().scale;
    // goPanelUnlock may itself be the sheet to open. It goes off first and the next line turns the
    // wanted sheet on, so the skin sheet does not show beside the buy step.
    goPanelUnlock->SetActive(false);
    sheet.SetActive(true);
    sheet.Get<Animator>().PlayFrom("PanelSelectItemOn");
    openSheet = sheet;
    OnShow(PanelType::ItemDecoController);
    idcState = state;
}

// Empties openSheet at once, while the sheet is still leaving, so a second tap gets false. OnHide
// and OnBtnConfirmClickNoSound both stop on that, and the closing work runs once for each opening.
bool ItemDecoController::CloseSheet() {
    const Ref<Object> sheet = std::exchange(openSheet, nullptr);
    if (sheet) sheet->Get<Animator>().Play("PanelSelectItemOff");
    return static_cast<bool>(sheet);
}

void ItemDecoController::ShowPanelSelectItem() {
    for (int skin = 0; const auto& icon : imgSelectIcon) icon->sprite = SkinIcon(ID, skin++);
    iconItemAds->sprite = SkinIcon(ID, advertisementSkin);
    btnCancel->SetActive(!isFirstUnlock);
    // Starting from the saved skin gives a confirm without any tap a right index to report to
    // DecorTracking.
    _SelectedIndex = SavedSkin();
    OpenSheet(*goPanelSelectItem, ItemDecoControllerState::confirmPanel);
}

void ItemDecoController::ShowSelection(int skin) const {
    const bool isAdsSkin = skin == advertisementSkin;
    // Locked takes all three: the advertisement skin, a slot that has one, and no unlock on record
    // for this ID. One of the two confirm buttons shows, by this flag.
    const bool isLocked = isAdsSkin && hasAds && !IsAdsSkinOpen();
    for (int index = 0; const auto& highlight : goSelectHL) highlight->SetActive(index++ == skin);
    goSelectHLItemAds->SetActive(isLocked);
    goSelectHLItemAdsOn->SetActive(isAdsSkin && !isLocked);
    BtnConfirm->SetActive(!isLocked);
    BtnConfirmAds->SetActive(isLocked);
}

void ItemDecoController::ShowAdsSkinState() const {
    goBGItemAdsOn->SetActive(IsAdsSkinOpen());
    iconAds->SetActive(!IsAdsSkinOpen());
    iconItemAds->Owner().Parent()->SetActive(hasAds);
    // A highlight's parent is its skin's button. The last plain button shows when the
    // advertisement one does not, and goSelectHL must hold at least one entry for back().
    goSelectHL.back()->Parent()->SetActive(!hasAds);
}

void ItemDecoController::OnPSIItemCLick(int index) {
    DecoController& deco = DecoController::Instance();
    deco.PlaySoundSelect1ItemDecor();
    ImgItem->sprite = SkinPicture(ID, index);
    ImgItem->Owner().SetActive(true);
    // A locked advertisement skin is only tried on: the picture changes but the status does not.
    // Skin 2 is stored as "2" on the tap itself, so closing without a confirm keeps it.
    if (index != advertisementSkin || (hasAds && IsAdsSkinOpen())) {
        deco.SetFurnitureStatus(ID, std::to_string(index));
    }
    ShowSelection(index);
    for (const auto& button : {BtnConfirm, BtnConfirmAds}) {
        button->Get<Animator>().Play(isFirstUnlock ? "ConfirmButton" : "ConfirmButtonNormal");
    }
    _SelectedIndex = index;
}

void ItemDecoController::OnBtnConfirmAdsClick() {
    const Callback unlock = Guard([this] { OnEarnReward(); });
    DecoController::Instance().SpawnAdsUnlockFurniture(iconItemAds->sprite, unlock, unlock, {});
}

void ItemDecoController::OnEarnReward() {
    DataController::Instance().AddFurnitureUnlockByAds(ID);
    DecoController::Instance().SetFurnitureStatus(ID, FurnitureStatus::advertisementSkin);
    // Saved before the sheet closes, because the confirm path saves only after `leaves`, and not
    // at all when no sheet is open.
    DataController::Instance().SaveData();
    OnBtnConfirmClickNoSound();
    // Shows the earned skin now; the confirm path does so 0.3 seconds later.
    SetUpData(furnitureItem);
}

void ItemDecoController::OnBtnConfirmClick() {
    DecoController::Instance().PlaySoundConfirmItemDecor();
    OnBtnConfirmClickNoSound();
}

void ItemDecoController::OnBtnConfirmClickNoSound() {
    if (!CloseSheet()) return;
    DecoController& deco = DecoController::Instance();
    deco.dcr->ReSetItemDecoController();
    // Clearing the flag here makes the purchase reported once, and lets OnHide close later sheets
    // again. Skin 2 is reported as the ID followed by "_2".
    if (std::exchange(isFirstUnlock, false)) {
        APIController::Instance().DecorTracking(fmt::format("{}_{}", ID, _SelectedIndex));
        // Whoever left now would miss the progress bar, and the gifts that it leads to.
        deco.SpawnBlockScreen();
    }
    Tween::Call(*this, leaves, [this] {
        // The base is called by name, since this class's own OnHide would find openSheet empty and
        // return before reaching it.
        BasePanel::OnHide();
        DataController::Instance().SaveData();
        SetUpData(furnitureItem);
        ShowChangeItemEffect();
        RevealAndEnd();
    });
}

void ItemDecoController::OnHide() {
    // isFirstUnlock is tested first, so that a refused cancel does not reach CloseSheet and the
    // sheet stays open.
    if (isFirstUnlock || !CloseSheet()) return;
    BasePanel::OnHide();
    DataController::Instance().SaveData();
    OnCancelPanelSelectItemClick2();
}

void ItemDecoController::OnCancelPanelSelectItemClick2() {
    // Goes back to the saved picture, which takes off a locked skin that was only tried on. The
    // reveal waits until the sheet has left.
    SetUpData(furnitureItem);
    Tween::Call(*this, leaves, [this] { RevealAndEnd(); });
}

void ItemDecoController::RevealAndEnd() {
    goPanelUnlock->SetActive(false);
    goPanelSelectItem->SetActive(false);
    // With an unchanged picture there is nothing to reveal, and End runs at once. Otherwise the
    // effect runs it when it calls back.
    if (HasTransactionEffect && OldSprite != ImgItem->sprite) {
        mmte->StartAnimation(OldSprite, Guard([this] { End(); }));
    } else {
        End();
    }
}

void ItemDecoController::End() {
    constexpr float barComesAfter = 0.8f;
    DecoController& deco = DecoController::Instance();
    deco.IsSelect1 = false;
    KillChangeImgColor();
    // The skins that were only tried on need not stay in memory.
    OldSprite = {};
    Use<Sprites>().ForgetUnused();

    // Both flags are cleared whichever branch follows, except that the mode is forgotten even when
    // the progress bar takes precedence over the change-furniture screen.
    const bool wasInMode = std::exchange(IsOnChangeItemChangeFurnitureUI, false);
    if (std::exchange(ShowProgressBar, false)) {
        // Runs on the decoration screen and uses nothing of the slot. Without a reveal effect the
        // bar comes 0.3 + 0.8 = 1.1 seconds after the confirm, and the block screen from
        // OnBtnConfirmClickNoSound stays up until then.
        Tween::Call(deco, barComesAfter, [&deco] {
            deco.DespawnBlockScreen();
            deco.ShowProgressBar();
        });
    } else if (wasInMode) {
        deco.ShowChangeFurniture(false);
    }
}

}  // namespace lumen
