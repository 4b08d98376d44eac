#pragma once

#include "engine/scene/Object.h"
#include "foundation/data/BoostType.h"

namespace lumen {

class BoostScript;

// The buttons of a tutorial lie over the real controls and pass the tap on to them, so that the player
// presses what is lit through the overlay. Each finds the first active screen of its kind; without one a tap
// does nothing.

class LobbyTutorial : public Component {
public:
    static void Describe(Description& d);

    void OnClickPlayBtn() const;
    void OnClickNotepadBtn() const;
    Task<> OnClickSwitchZone();
    void OnClickRelaxConnerBtn() const;
    void OnClickDailyMissionBtn() const;
    /// Plays the staged first level.
    void OnClickPlayBtn1() const;
    /// Plays the current level.
    Routine OnClickPlayBtn2();
};

class PlayPanelTutorial : public Component {
public:
    static void Describe(Description& d);

    void OnClickPlayBtn() const;
    void OnClickUpgrade() const;
};

class UpgradePanelTutorial : public Component {
public:
    static void Describe(Description& d);

    void OnClickUpgradeBtn() const;
    void OnClickCloseBtn() const;
};

/// Set to the toggle that created the tutorial.
class BoosterTutorial : public Component {
public:
    static void Describe(Description& d);

    void OnClickBooster() const;
    void OnClickPlay();

    Ref<BoostScript> booster;
    /// The game time of the last play tap that was taken.
    double timeStamp = 0;
};

class SecondChanceTutorial : public Component {
public:
    static void Describe(Description& d);

    void OnClickSecondChance() const;
};

/// Buys the top row of the notepad.
class DecorationTaskTutorial : public Component {
public:
    static void Describe(Description& d);

    void OnClick() const;
};

class FurnitureConfirmTutorial : public Component {
public:
    static void Describe(Description& d);

    void OnClick() const;

    std::string furnitureId = "CH0_ROOM0_ITEM0";
};

class FurnitureSkinTutorial : public FurnitureConfirmTutorial {
public:
    static void Describe(Description& d);

    void OnClickChangeSkin0() const { ChangeSkin(0); }
    void OnClickChangeSkin1() const { ChangeSkin(1); }
    void OnClickChangeSkin2() const { ChangeSkin(2); }
    void OnClickConfirm() const { OnClick(); }

private:
    void ChangeSkin(int index) const;
};

}  // namespace lumen
