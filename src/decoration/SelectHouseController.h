#pragma once

#include "engine/media/Sound.h"
#include "engine/time/Tween.h"
#include "lobby/panels/BasePanel.h"

namespace lumen {

class Animator;
class HouseButton;
class Image;
class RoomButton;
class ScrollRectEnsureVisible;
class Text;

/// The picker from which the player goes to any open room of any open house.
class SelectHouseController : public BasePanel {
public:
    static void Describe(Description& d);
    /// Throws outside the lobby's scene.
    static SelectHouseController& Find();

    void OnShowCurrentHouse();
    /// From the last room of a house it opens on the next house, locked or not.
    void OnShow();
    using BasePanel::OnShow;
    void OnHide() override;

    /// A locked house only gets the marker: the list keeps what it showed.
    void OnSelectHouse(int id);
    /// Shows the room's name and description below the list, whether or not it is locked.
    void OnSelectRoom(const std::string& roomId) const;
    void OnRoomCentred(int index) const;
    void OnBtnEnterClick(const std::string& roomId);
    /// Closes at once, with no animation.
    void OnFinishLoadRoom() const;

    /// These two are null when there is none; a room's button must be in the list that shows.
    HouseButton* GetHouseButton(int id) const;
    RoomButton* GetRoomButton(const std::string& roomId) const;

private:
    void HideAllRoomButtons() const;

    Ref<Object> goPanel;
    Ref<Animator> AniPanel, AniDetailPanel;
    std::vector<Ref<HouseButton>> houseButtons;
    Ref<Text> txtRoomName, txtRoomDes;
    /// The room list, and what stands in its place until an open house has been selected.
    Ref<Object> Unlock, lockedNote;
    Ref<Object> Content, canvasGroupContent;
    Ref<ScrollRectEnsureVisible> list;
    /// At the head of the list.
    Ref<Image> imgHouse;
    Sound openSound;

    std::vector<Ref<RoomButton>> roomButtons;
    int CurrentSelectHouse = 1;
    Tween hide;
};

}  // namespace lumen
