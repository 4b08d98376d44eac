#pragma once

#include "engine/draw/Sprite.h"
#include "engine/time/Tween.h"
#include "foundation/data/DecorateConfig.h"
#include "lobby/panels/BasePanel.h"

namespace lumen {

class Animator;
class Button;
class Image;
class MovingMaskTransactionEffect;
class Text;

enum class ItemDecoControllerState {
    /// These two are unbought, with the prerequisite met: too dear, and affordable.
    llock,
    canUnlock,
    /// The buy step is open, or the skin sheet.
    unlockPanel,
    confirmPanel,
    /// Bought, or waiting for its prerequisite.
    ignore
};

/// One slot of a room. ItemDecoController.cpp holds its picture, its buttons and the purchase, and
/// ItemDecoSkins.cpp the sheet on which a skin is chosen.
class ItemDecoController : public BasePanel {
public:
    static void Describe(Description& d);

    /// Shows what is saved.
    void SetUpData(const FurnitureItem& item);

    // Change-furniture mode

    void SetUpdataChangeFurniture(float delay);
    void HideChangeFurniture(float delay);
    /// Takes the button away, though the mode stays on.
    void HideChangeFurniture2();
    void ActiveaniChangeFurnitureBtn(bool active);

    // Opening and buying

    /// A tap on the picture, and one on its button in change-furniture mode.
    void OnItemCLick();
    void OnChangeItemChangeFurnitureUI();
    /// Opens the buy step.
    void OnBtnUnlockClick();
    void OnBtnPanelUnlockClick();
    /// Sends the star on its way; the item is paid for when that arrives.
    void OnNotepadUnlockItem();
    /// Pays in stars for a `type` of 0, and otherwise in gems.
    void OnCompleteUnlock(int type);

    // The skin sheet

    void ShowPanelSelectItem();
    /// Shows that skin and, unless it is still locked, keeps it.
    void OnPSIItemCLick(int index);
    void OnBtnConfirmClick();
    void OnBtnConfirmClickNoSound();
    void OnBtnConfirmAdsClick();
    void OnEarnReward();
    void OnCancelPanelSelectItemClick() { OnHide(); }
    /// Closes either sheet and saves. A first skin cannot be cancelled.
    void OnHide() override;

    // The room-complete sequence; `isShow` says that the slot starts it with its worn picture.

    void PrepareCompleteRoomAnimation(bool isShow);
    void DoCompleteRoomAnimation(bool isShow);

    std::string ID;
    ItemDecoControllerState idcState = ItemDecoControllerState::ignore;

private:
    /// Seconds that a sheet or a button takes to leave.
    static constexpr float leaves = 0.3f;

    static void DescribeSkins(Description& d);

    std::string Status() const;
    int SavedSkin() const;
    bool IsAdsSkinOpen() const;

    void HideAll() const;
    void Open();
    void OpenSheet(Object& sheet, ItemDecoControllerState state);
    /// Starts the open sheet on its way out; false when there is none.
    bool CloseSheet();
    void ShowSelection(int skin) const;
    void ShowAdsSkinState() const;
    void OnCancelPanelSelectItemClick2();
    void RevealAndEnd();
    void End();
    void ShowChangeItemEffect();
    void SelectedAnimation();
    void KillChangeImgColor();

    bool HasTransactionEffect = false;
    bool HasDefaultImage = false;
    bool hasAds = false;

    Ref<Image> ImgItem;
    Ref<Button> BtnSelect;
    Ref<Animator> aniItem;
    Ref<MovingMaskTransactionEffect> mmte;
    Ref<Object> UnlockSuccessEffect;

    Ref<Animator> aniChangeFurnitureBtn;
    Ref<Object> btnChange, BtnChangeWithAds, btnLock;

    /// Holds both sheets.
    Ref<Object> panels;
    Ref<Object> goPanelUnlock;
    Ref<Image> imgUnlockIcon, imgUnlockCurrency;
    Ref<Text> txtUnlockTask, txtUnlockBalance, txtUnlockPrice;

    Ref<Object> goPanelSelectItem;
    /// By skin; each lies directly on its skin's button.
    std::vector<Ref<Object>> goSelectHL;
    std::vector<Ref<Image>> imgSelectIcon;
    Ref<Image> iconItemAds;
    /// The advertisement skin's highlight and mark while it is locked, and its highlight and background
    /// after.
    Ref<Object> goSelectHLItemAds, iconAds, goSelectHLItemAdsOn, goBGItemAdsOn;
    Ref<Object> BtnConfirm, BtnConfirmAds, btnCancel;

    FurnitureItem furnitureItem;
    Ref<Object> openSheet;
    bool isUnlock = false;
    /// From the purchase until its first skin is confirmed, and until the progress bar has been shown.
    bool isFirstUnlock = false;
    bool ShowProgressBar = false;
    bool IsOnChangeItemChangeFurnitureUI = false;
    /// The picture when the sheet opened.
    Sprite OldSprite;
    // NOLINTNEXTLINE(bugprone-reserved-identifier): the name the decoration screen knows it by
    int _SelectedIndex = 0;
    Tween ChangeImgColor;
    /// The button's next move; a new one replaces it.
    Tween buttonStep;
};

}  // namespace lumen
