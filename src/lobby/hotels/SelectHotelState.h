#pragma once

#include "engine/draw/Sprite.h"
#include "engine/media/Sound.h"
#include "engine/scene/StateMachine.h"
#include "lobby/hotels/IslandElement.h"

namespace lumen {

class Carousel;
class LoadSceneController;
class Text;

/// The carousel of hotels. Selecting one makes the level that it offers the current level.
class SelectHotelState : public State {
public:
    static void Describe(Description& d);

    /// Selects a cell and scrolls to it.
    void SelectCell(int index);
    void UpdateSelection(int index);
    /// Places the cells for a position of the carousel, in cells.
    void UpdatePosition(float position);
    void Refresh() { UpdatePosition(currentPosition); }

    void OnClickPlayBtn();
    void OnClickNext();
    void OnClickBack();
    void OnClickBuyEnergy() const;
    void OnClickSettingBtn() const;
    void OnClickShop() const;
    Task<> OnClickClose();

private:
    void OnCreate() override;
    void OnStart() override;
    Routine SelectAfterDelay(int index);
    void ShowLevel() const;

    Ref<Text> levelText;
    /// By hotel: the level out of how many, and the mark of its last level.
    std::vector<Ref<Text>> levelHotelTexts;
    std::vector<Ref<Object>> hotelBoxes;
    Ref<StateMachine> subStateMachine, sub2StateMachine;
    Ref<Object> backBtn, nextBtn;
    Ref<Image> playBtn;
    /// By difficulty.
    std::vector<Sprite> playIcons;
    Template<LoadSceneController> fog;
    Template<DownloadAssetPanel> downloadPanel;
    Sound scrollClip;

    Ref<Carousel> scroller;
    /// Where the selected cell sits between 0 and 1, and how far the next one is from it.
    float scrollOffset = 0.5f;
    float cellInterval = 0.2f;
    bool loop = false;
    /// How many of the cells can be selected.
    int totalActiveElement = 2;
    std::vector<Ref<IslandElement>> pool;
    /// Moves a little with the carousel, for the scenery to follow.
    Ref<Object> drift;

    std::shared_ptr<Context> context = std::make_shared<Context>();
    float currentPosition = 0;
    TapGate playTaps;
};

}  // namespace lumen
