#pragma once

#include "engine/scene/Component.h"

namespace lumen {

class TextInput;

/// Shortcuts for play testers. On any other device it hides its object.
class CheatButton : public Component {
public:
    static void Describe(Description& d);

    /// Ends the running level with its objective met.
    void OnClickCheat() const;
    void OnClickGoToLevel() const;
    void OnClickAddGem() const;
    void OnClickAddStar() const;
    void OnClickResetData() const;
    void OnClickClearUpgrade() const;

private:
    void OnStart() override;

    Ref<TextInput> gemAdd, hotelText, levelText;
};

}  // namespace lumen
