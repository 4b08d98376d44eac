#pragma once

#include "engine/content/Template.h"
#include "engine/draw/Sprite.h"
#include "engine/media/Sound.h"
#include "engine/time/Tween.h"
#include "foundation/data/DecorateConfig.h"
#include "lobby/panels/BasePanel.h"

namespace lumen {

class Animator;
class Button;
class DecoRoomController;
class DropItemFly;
class Figure;
class LoadSceneController;
class NewApartment;
class NewRoomPanel;
class NotepadPanel;
class NotificationMessage;
class RewardPanel;
class Text;
class UnlockFurniture;
struct InGameDecoRoom;

/// The room behind the lobby. DecoController.cpp holds the configuration, the change of room and the
/// change-furniture mode, and DecoProgressBar.cpp all that follows a placement: the bar, the gifts, the
/// room-complete sequence and the offer of the next room.
class DecoController : public BasePanel {
public:
    static void Describe(Description& d);

    /// Throws outside the lobby's scene, where `TryInstance` gives null.
    static DecoController& Instance();
    static DecoController* TryInstance();

    // The configuration. What a look-up returns holds only until the next one.

    /// Asking for a house that the remote configuration lacks switches to the built-in one.
    const HouseData* GetHouseDataDefault(int id);
    const DecoRoomData* GetDecoRoomData(const std::string& roomId) const;
    bool HasRoom(int house, int room);
    /// The id of the first unfinished room; empty when all are finished.
    std::string GetRoomHasStm2Decor() const;

    // The room on screen

    /// Replaces it and makes the new one the saved current room; the first room stands in for one that is not
    /// installed. `callback` runs a second after the room shows.
    void InitRoom(int houseId, int roomId, Callback callback = {});
    /// The same, once the fog has closed over the old room; `onCovered` runs then.
    void ChangeRoom(RoomAddress address, const Callback& onCovered, const Callback& callback);
    void ShowAnimationChangeRoom();
    Task<> HideAnimationChangeRoom(Callback callBack);

    InGameDecoRoom& SavedRoom() const;
    std::string GetFurnitureStatus(const std::string& furnitureId) const;
    /// Writes no save.
    void SetFurnitureStatus(const std::string& furnitureId, const std::string& status) const;

    // Change-furniture mode

    void ShowChangeFurniture(bool addPanelType);
    /// Clears the screen for one slot's sheet, until the next `ShowChangeFurniture`.
    void SuspendChangeFurniture(const std::string& furnitureId) const;
    void HideChangeFurniture() { OnHide(); }
    void OnHide() override;
    /// The same, but leaves the lobby's menus as they are.
    void LeaveChangeFurniture();
    void ActiveChangeFurnitureItemButton(bool active) const;
    /// Shows or hides the lobby's counters, and in change-furniture mode the band behind them with them.
    void ShowCounters(bool shown) const;

    // After a placement

    void ShowProgressBar();
    /// Leads on to the gifts that are due.
    void HideProgressBar();
    /// Grants a gift that the room on screen earned before a quit cut its bar short. The lobby asks this
    /// first when the player turns to the decoration; true when a gift is now on its way.
    bool GrantGiftLeftOver();
    void ShowCompleteRoomBlinkEffect();
    void ShowNew1stRoom(int house);

    // For the slots and panels

    void SpawnBlockScreen();
    void DespawnBlockScreen();
    /// Gives the screen back to the player when a purchase cannot go on.
    void AbandonPurchase();
    void SpawnAdsUnlockFurniture(const Sprite& preview, Callback onUserUsedGem, Callback onUserEarnedReward,
                                 Callback onAdClosed) const;
    /// Says why a tap did nothing.
    void Refuse(const std::string& message) const;
    void RefusePrice(const FurnitureItem& item) const;

    void PlaySoundItemApear() const;
    void PlaySoundSelectItemDecor() const;
    void PlaySoundUnlockItem() const;
    void PlaySoundSelect1ItemDecor() const;
    void PlaySoundConfirmItemDecor() const;

    /// Empty while a room loads.
    Ref<DecoRoomController> dcr;
    Ref<lumen::NotepadPanel> NotepadPanel;
    Template<DropItemFly> pfStarFly;
    Ref<Object> starIcon;
    /// A slot or a task is being handled, and the others must wait.
    bool IsSelect1 = false;
    bool isChangingFurniture = false;

private:
    static void DescribeProgress(Description& d);

    void OnCreate() override;
    void OnStart() override;
    Routine LoadRoom(Callback callback);

    void InitProgRessBar();
    void ResetProgRessBar() const;
    Routine RunProgressBar();
    bool IsGiftDue() const;
    void GrantDueGift();
    void GrantGift(const std::vector<KeyValuePair>& gift, Callback onClose) const;
    Task<> OnFinishReceiveFinalGift();
    void AnimationState_Complete();
    void DoNewRoom();
    void OfferRoom(int house, int room, bool isNewHouse);

    Ref<Object> Canvas;
    Template<UnlockFurniture> furnitureByAdsPrefab;
    Template<lumen::NewRoomPanel> NewRoomPanel;
    Template<lumen::NewApartment> NewApartment;
    Template<RewardPanel> rewardPanelPrefab;
    Template<LoadSceneController> fogPanelPrefab;
    Template<> blockCanvasPrefab;
    Template<NotificationMessage> notificationMessagePrefab;

    /// The bar that follows a placement.
    Ref<Object> ProgressBar, imgProgressBar, RectTransformGift1, RectTransformGift1Open;
    Ref<Animator> aniProgressBar;
    Ref<Button> btnHideProgressBar;
    Ref<Text> txtFurnitureUnlockNumber;

    /// The change-furniture panel and its bar.
    Ref<Object> goPanelChangeFurniture, imgCFProgressBar, CFComplete;
    Ref<Object> RectTransformCFGift1, RectTransformCFGift1Open, goCFGift1Icon, goCFGift2Icon;
    Ref<Animator> aniCFProgress;
    Ref<Text> txtCFFurnitureUnlockNumber;
    /// The band behind the lobby's counters, up for as long as the mode is on.
    Ref<Animator> countersBand;

    /// Its parent holds the banner.
    Ref<Figure> sgCompleteRoom;
    Ref<Object> CompleteRoomBlinkEffect;

    Sound sfxCompleteRoom1, sfxCompleteRoom2, sfxItemApear, sfxSelectItemDecor, sfxUnlockFur;
    Sound sfx_item_select, sfx_item_confirm, sfxRefuse, sfxFog;

    std::vector<HouseData> houseDatas;
    int CurrentSelectedHouse = 1;
    int CurrentSelectedRoom = 0;
    /// The configuration of the room on screen; empty when there is none.
    DecoRoomData DRD;
    Ref<LoadSceneController> activeFog;
    Ref<Object> activeBlockCanvas;
    RoutineHandle roomLoad;
    Tween barHide, modeHide;
    bool isHideProgressBar = false;
};

}  // namespace lumen
