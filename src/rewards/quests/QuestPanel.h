#pragma once

#include "engine/content/Template.h"
#include "engine/media/Sound.h"
#include "engine/time/Tween.h"
#include "rewards/ArrivalIcon.h"

namespace lumen {

class Image;
class QuestBox;
class QuestElement;
class Text;

/// Today's quests, the bar that their claims fill with energy, and the boxes along it.
class QuestPanel : public Component {
public:
    static void Describe(Description& d);

    /// Runs the bar up to the claimed energy, and then opens the boxes that it has reached.
    void InitPanel(float delay);
    /// Opens the first box that is due, unless one is opening.
    void CheckAndClaimProgressReward();
    /// The player has taken a box's prize, so the next may open.
    void OnBoxTaken();
    int GetGainedEnergy() const;
    void BlockCloseBtn();

    void OnClickClose() const;
    // The rows' shortcuts
    void OpenPlayPanel() const;
    void OpenUpgradePanel() const;
    void OpenNotepadPanel() const;
    void OpenDecorationPanel() const;
    void OpenVideoAds() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    int EnergyOf(bool (QuestElement::*counts)() const) const;
    void SortRows() const;
    void ShowEnergy();
    void ShowBar(float energy) const;
    Routine CountDown();
    Routine OpenBox(size_t index);
    Routine Block();
    void OpenSubPanel(const char* state) const;

    /// One for every quest; those that are not today's hide themselves.
    std::vector<Ref<QuestElement>> questElements;
    std::vector<Ref<QuestBox>> questBoxes;
    Ref<Image> progressForeground;
    Ref<Text> energyText;
    Ref<Text> countDownText;
    Template<> boxClaimEffectPrefab;
    /// Says that the day's quests are all done.
    Ref<Object> layer5;
    /// Covers the close button for a moment after a claim.
    Ref<Object> blockLayer;
    Sound openClip, progressClip, milestoneClip;

    /// What the bar shows, or is on its way to.
    float currentEnergy = 0;
    bool isClaimingReward = false;
    Tween barGrowth;
    RoutineHandle blocking;
};

/// The lobby's quest button. It starts the quests, and has a red dot while one waits to be claimed.
class QuestIcon : public ArrivalIcon {
public:
    static void Describe(Description& d);
    void Decide() override;
    void OnClick() const;

private:
    bool IsUnlocked() const override;
    void OnUpdate() override;

    Template<QuestPanel> questPanelPrefab;
    Ref<Object> goNotification;
    float time = 0;
    float timeDelay = 1;
};

}  // namespace lumen
