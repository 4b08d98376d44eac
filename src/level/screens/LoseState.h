#pragma once

#include "engine/draw/Sprite.h"
#include "level/screens/LevelScreen.h"

namespace lumen {

class Image;
class Text;

/// Says why play has stopped. The level loop takes it away.
class ViolatePanelState : public LevelScreen {
public:
    static void Describe(Description& d);

private:
    void OnOpen() override;

    Ref<Image> violateIcon;
    /// By reason: the three conditions, the time, the guests.
    std::vector<Sprite> violateSprites;
    Ref<Text> description;
};

/// The end of a lost level.
class LoseState : public LevelScreen {
public:
    static void Describe(Description& d);

    Routine ClickRetry();
    Routine ClickQuit();

private:
    void OnOpen() override;
    Routine Leave(int returnCode);

    std::vector<Sprite> conditionSprites;
    Ref<Image> conditionIcon;
};

}  // namespace lumen
