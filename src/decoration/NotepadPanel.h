#pragma once

#include "engine/content/Template.h"
#include "engine/draw/Visual.h"
#include "engine/media/Sound.h"
#include "foundation/data/DecorateConfig.h"
#include "lobby/panels/BasePanel.h"

namespace lumen {

class Animator;
class Figure;
class Image;
class ItemTaskController;
class Text;

/// The to-do list of the first unfinished room, with the album and the player's profile behind its tabs.
class NotepadPanel : public BasePanel {
public:
    static void Describe(Description& d);

    void ShowPanel();
    void OnHide() override;
    void OnTabTodoClick() const { ShowPage(*goToDo); }
    void OnTabCollectionClick() const { ShowPage(*goCollection); }
    void OnTabProfileClick() const { ShowPage(*goInfo); }
    void OnLoginClick() const { loginPanelPrefab.Instantiate(); }
    void OnClickLogout() const { logOutPanelPrefab.Instantiate(); }

    /// Brings the rows and the page around them up to date; rows that still hold keep their places.
    void InitListItemTask();
    /// 1 when it can be bought, -1 when it is bought but not placed, and otherwise 0.
    int ItemReadyForUnlock(const std::string& furnitureId) const;
    bool IsContainItem(const std::string& id) const { return GetItemTaskController(id); }
    /// These two are null when there is no such row.
    ItemTaskController* GetItemTaskController(const std::string& itemId) const;
    ItemTaskController* GetItemTaskControllerTutorial() const;
    /// The row has a moment to leave.
    void RemoveTaskItem(ItemTaskController& row);

    /// Closes the notepad and has the item's slot buy it, in its own room.
    void OnSpendStar(const std::string& itemId);
    /// Shows the red dots, and wiggles the lobby's button, while a task is affordable.
    void CheckNotificationNotepad();
    void ChangeStarText() const;

    void OnShowNotEnoughStar();
    void OnHideNotEnoughStar();
    void OnNotEnoughStarPlayClick();
    void HideAddStarBtn() const;
    void ShowAddStarBtn() const;

private:
    void ShowPage(const Object& page) const;
    void ShowGiftProgress() const;
    Routine Close();
    static void SpawnStar(const std::string& itemId);

    Ref<Object> goPanel, goToDo, goCollection, goInfo;
    Ref<Object> tabTodoOn, tabTodoOff, tabCollectionOn, tabProfileOn, tabProfileOff;
    /// The dot on the lobby's button, and that on the to-do tab.
    Ref<Object> goNotification, noificaionTabtoDo;
    Ref<Figure> skeletonBtnSG;
    Ref<Object> NotEnougStar;
    Sound openSound;

    Ref<Object> TaskContain;
    Template<ItemTaskController> pfItemTask;
    Ref<Object> allDone;
    Ref<Text> txtStar, txtRoomName;
    Ref<Image> imgRoomIcon;
    /// The text's parent holds both.
    Ref<Text> txtGiftProcess;
    Ref<Image> imgProcessBar;
    Ref<Animator> AnimAddStar;

    /// The profile: stars earned, hotel reached and house reached.
    Ref<Text> txtStarCollect, txtRestaurant, txtLocation;
    std::vector<Ref<Image>> imgsLocationBadges;
    /// One shows, by whether the player is signed in.
    Ref<Object> btnLogin, btnLogOut;
    Template<> loginPanelPrefab, logOutPanelPrefab;
    /// For a house that is reached, and one that is not.
    std::vector<Look> imgLocationMats;

    std::vector<Ref<ItemTaskController>> itemTaskControllers;
    /// The to-do room; empty when all are finished.
    DecoRoomData roomData;
    RoutineHandle closing;
};

}  // namespace lumen
