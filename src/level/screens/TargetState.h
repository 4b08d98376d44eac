#pragma once

#include "level/screens/LevelScreen.h"

namespace lumen {

class Text;

/// Opens every level with its objective and conditions, and then hands over to the play screen.
class TargetState : public LevelScreen {
public:
    static void Describe(Description& d);

private:
    void OnOpen() override;
    void OnStart() override;
    Routine CloseLater();

    Ref<Text> objectiveText;
    Ref<Text> objectiveNumber;
    Sound musicClip;
    Sound closeClip;
};

}  // namespace lumen
