#pragma once

#include "engine/content/Description.h"
#include "engine/draw/Sprite.h"
#include "lobby/panels/PanelState.h"

namespace lumen {

class DownloadAssetPanel;
class Image;
class Text;

/// The panel before a level: its goal, its conditions and the choice of boosts. Playing costs a heart.
class PlayPanelState : public PanelState {
public:
    static void Describe(Description& d);

    void OnClickObjectiveInfo() { ShowInfo(*objectiveInfo); }
    void OnClickBoostInfo() { ShowInfo(*boostInfo); }
    void OnClickPlay();
    void OnClickUpgrade() const;
    Routine OnClickClose();

private:
    void OnEnable() override;
    void OnUpdate() override;
    Routine SetOff();
    void ShowInfo(Object& info);
    void HideInfos() const;

    Ref<Text> objectiveText, objectiveCaption, objectiveHelp, levelText, difficultyText;
    Ref<Image> objectiveIcon, difficultyIcon;
    /// The layer behind the title, whose colour tells the difficulty.
    Ref<Image> layer0;
    /// By objective.
    std::vector<Sprite> objectiveSprites;
    std::vector<TextKey> objectiveCaptions, objectiveHelps;
    /// By difficulty.
    std::vector<Sprite> layer0Sprites, difficultySprites;
    /// By condition: its icon, and its line in the objective's information.
    std::vector<Ref<Object>> conditions, conditionHelps;
    Ref<Object> objectiveInfo, boostInfo;
    Sound startClip;
    Template<DownloadAssetPanel> downloadPanel;

    /// The game time at which an information popup last opened.
    double timeStamp = 0;
    bool isLeaving = false;
};

}  // namespace lumen
