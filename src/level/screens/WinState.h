#pragma once

#include "engine/time/Tween.h"
#include "level/screens/LevelScreen.h"

namespace lumen {

class Button;
class Text;

/// A number of the win screen, which counts on from what it shows.
class PayoutText : public Component {
public:
    void CountTo(int amount, float seconds);

private:
    void OnEnable() override { Show(0); }
    void Show(int amount);

    int shown = 0;
    Tween count;
};

/// Counts up what a won level pays, and leaves that in `LevelDataController` for the lobby to grant.
class WinState : public LevelScreen {
public:
    static void Describe(Description& d);

    void InitiatePanel(int multiply);
    Routine ClickContinue();
    Routine ClickAd();
    /// Pays the win here, and goes on to the second level.
    Routine OnClickTutorialContinue(std::string sceneName);
    Routine OnClickMenuTutorialContinue(std::string sceneName);

private:
    void OnOpen() override;
    void HideVideoOffer() const;
    Routine SaveAndLoad(std::string sceneName);

    std::string adsName;
    Ref<PayoutText> coinGain, likeGain, happyGain, serveGain;
    /// The bonus of each kind of condition.
    std::vector<Ref<PayoutText>> conditions;
    Ref<Text> levelText, starGain;
    Ref<Button> x2RewardBtn;
    Ref<Object> continueBtn;
    Sound starClip, coinsClip;
    int conditionBonusMultiplier = 50;
};

}  // namespace lumen
