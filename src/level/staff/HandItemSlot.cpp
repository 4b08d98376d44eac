/*
 * Mirrors one of the assistant's hands on the HUD with a copy of the held item, brought up to date
 * by her take and remove events.
 */
#include "level/staff/HandItemSlot.h"

#include "engine/Engine.h"
#include "level/orders/FoodFactory.h"
#include "level/staff/AssistantCharacter.h"

namespace lumen {

void HandItemSlot::Describe(Description& d) {
    Component::Describe(d);
    d.Field("itemIndex", &HandItemSlot::itemIndex);
    d.Field("assistant", &HandItemSlot::assistant);
    d.Field("frame", &HandItemSlot::frame);
    d.Field("itemPlace", &HandItemSlot::itemPlace);
    d.Handler("OnClickThrowItem", &HandItemSlot::OnClickThrowItem);
}

void HandItemSlot::OnStart() {
    assistant->OnTakeFood.Add(*this, [this] { Refresh(); });
    assistant->OnRemoveFood.Add(*this, [this] { Refresh(); });
    // The events tell only of later changes, so what she already holds is picked up here.
    Refresh();
}

void HandItemSlot::Refresh() {
    const Ref<Food>& held = assistant->handItems.at(itemIndex);
    // Spawns only when no copy is up, so an event about the other hand changes nothing here.
    if (held && !activeFood) activeFood = FoodFactory::Instance().SpawnFoodById(held->FoodId(), *itemPlace);
    if (!held && activeFood) std::exchange(activeFood, nullptr)->DisposeFood();
    frame->SetActive(static_cast<bool>(activeFood));
}

void HandItemSlot::OnClickThrowItem() const {
    assistant->ThrowItem(itemIndex);
}

}  // namespace lumen
