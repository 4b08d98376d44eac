#pragma once

#include "engine/draw/Sprite.h"
#include "level/screens/LevelScreen.h"

namespace lumen {

class BoostScript;
class Image;
class Slider;
class Text;

/// Stops the level. Boosts picked here are used up by "continue", and dropped by any other way out.
class PauseState : public LevelScreen {
public:
    static void Describe(Description& d);

    void ChangeMusic(float value) const;
    void ChangeSfx(float value) const;
    void LockBoosts() const;
    void UnlockBoosts() const;

    Routine ClickContinue();
    Routine OnClickClose();
    Routine ClickQuit();

private:
    void OnOpen() override;
    void OnStart() override;
    Routine AppearLater();
    void Resume() const;

    /// The title's backing, and its picture for each difficulty.
    Ref<Image> layer0;
    std::vector<Sprite> layer0Sprites;
    Ref<Text> levelText, difficultyText;
    std::vector<Ref<BoostScript>> boosts;
    Ref<Slider> musicSlider, sfxSlider;
};

/// Asks whether to give the level up.
class QuitState : public LevelScreen {
public:
    static void Describe(Description& d);

    Routine ClickConfirm();
    Routine ClickCancel();

private:
    void OnOpen() override;
};

}  // namespace lumen
