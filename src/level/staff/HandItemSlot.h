#pragma once

#include "engine/scene/Component.h"

namespace lumen {

class AssistantCharacter;
class Food;

/// Shows on the HUD what one of the assistant's hands holds; a tap throws that away.
class HandItemSlot : public Component {
public:
    static void Describe(Description& d);

    void OnClickThrowItem() const;

    int itemIndex = 0;

private:
    void OnStart() override;
    void Refresh();

    Ref<AssistantCharacter> assistant;
    /// Shows only while the hand holds something.
    Ref<Object> frame;
    Ref<Object> itemPlace;
    Ref<Food> activeFood;
};

}  // namespace lumen
