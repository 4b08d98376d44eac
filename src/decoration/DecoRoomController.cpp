/*
 * Passes the requests of DecoController on to the furniture slots below a room's root. SetUpData
 * has to come first: it gathers the slots that the room's data knows, and the other methods walk
 * that list. A flag marks change-furniture mode and holds back the general refresh while it is on.
 * When a room is complete, PrepareCompleteRoomAnimation sets the starting pictures, and Refurnish
 * then brings the slots back in turn and reports to DecoController.
 */
#include "decoration/DecoRoomController.h"

#include "decoration/DecoController.h"
#include "decoration/ItemDecoController.h"
#include "engine/Engine.h"
#include "engine/draw/Screen.h"
#include "foundation/Foundation.h"

namespace lumen {
namespace {

/// Screens of about 16:10 see the room a little larger.
constexpr float narrowestEnlarged = 1.5f, widestEnlarged = 1.7f, enlargedScale = 1.08f;

// Seconds from one slot to the next.
constexpr float buttonStagger = 0.02f;
// The worn pieces are renewed at this pace, and the hidden ones then arrive at the faster one
// below.
constexpr float renewalStagger = 0.4f;
constexpr float arrivalStagger = 0.2f;

}  // namespace

void DecoRoomController::Describe(Description& d) {
    Component::Describe(d);
    d.Field("RoomID", &DecoRoomController::RoomID);
    d.Field("ConpleteDefault", &DecoRoomController::ConpleteDefault);
    d.Field("CompleteOrderShowing", &DecoRoomController::CompleteOrderShowing);
}

void DecoRoomController::SetUpData(const DecoRoomData& data) {
    const Vec2 screen = Use<Screen>().Size();
    // A screen of 1920 x 1200 has a ratio of 1.6 and is enlarged; 1920 x 1080 has 1.78 and is not.
    if (const float ratio = screen.x / screen.y; ratio >= narrowestEnlarged && ratio <= widestEnlarged) {
        Owner().scale = Vec2(enlargedScale);
    }
    roomData = data;
    // Emptied first, so that a second call does not list the slots twice.
    itemDecoControllers.clear();
    for (ItemDecoController* slot : Owner().FindAllBelow<ItemDecoController>()) {
        if (roomData.GetFurnitureItem(slot->ID)) {
            itemDecoControllers.emplace_back(slot);
        } else {
            slot->Owner().SetActive(false);
        }
    }
    ReSetItemDecoController();
}

ItemDecoController* DecoRoomController::GetItemDecoControllerByID(const std::string& id) const {
    const auto* slot = FindRow(itemDecoControllers, id, &ItemDecoController::ID);
    return slot ? slot->Get() : nullptr;
}

void DecoRoomController::ReSetItemDecoController() {
    if (isShowChangeFurnitureItem) return;
    // The item can be dereferenced untested, because SetUpData listed only slots whose ID the
    // room's data has.
    for (const auto& slot : itemDecoControllers) slot->SetUpData(*roomData.GetFurnitureItem(slot->ID));
}

// Goes by the states from each slot's last SetUpData, so a change of balance does not count until
// the slots are refreshed. An empty list gives true.
bool DecoRoomController::IsUnlockAllItem() const {
    return std::ranges::none_of(itemDecoControllers, [](const auto& slot) {
        return slot->idcState == ItemDecoControllerState::llock ||
               slot->idcState == ItemDecoControllerState::canUnlock;
    });
}

ItemDecoController* DecoRoomController::GetCanUnlockItemDecoController() const {
    std::vector<ItemDecoController*> affordable;
    for (const auto& slot : itemDecoControllers) {
        if (slot->idcState == ItemDecoControllerState::canUnlock) affordable.push_back(slot.Get());
    }
    // The empty list is split off first, as there would be no element to index.
    return affordable.empty() ? nullptr : affordable[Rng().Range(0, static_cast<int>(affordable.size()))];
}

void DecoRoomController::ShowChangeFurnitureItem() {
    isShowChangeFurnitureItem = true;
    for (float place = 0; const auto& slot : itemDecoControllers) {
        // The first slot gets no delay, the second 0.02 seconds, the third 0.04, so the buttons
        // appear as a wave.
        slot->SetUpdataChangeFurniture(place++ * buttonStagger);
    }
}

void DecoRoomController::HideChangeFurnitureItem() {
    // Cleared at once, though the slots' buttons leave later; each slot refreshes itself when its
    // own has gone.
    isShowChangeFurnitureItem = false;
    for (float place = 0; const auto& slot : itemDecoControllers) {
        slot->HideChangeFurniture(place++ * buttonStagger);
    }
}

// Leaves the mode's flag as it is, so ReSetItemDecoController still does nothing meanwhile.
void DecoRoomController::HideChangeFurnitureItem2(const std::string& ignoreId) const {
    for (const auto& slot : itemDecoControllers) {
        if (slot->ID != ignoreId) slot->HideChangeFurniture2();
    }
}

void DecoRoomController::ActiveChangeFurnitureItemButton(bool active) const {
    for (const auto& slot : itemDecoControllers) slot->ActiveaniChangeFurnitureBtn(active);
}

// A slot outside ConpleteDefault is hidden. Refurnish walks only the two lists, so a slot must be
// in one of them to be brought back there.
void DecoRoomController::PrepareCompleteRoomAnimation() const {
    for (const auto& slot : itemDecoControllers) {
        slot->PrepareCompleteRoomAnimation(Contains(ConpleteDefault, slot->ID));
    }
}

// Two passes, first the worn pieces and then the hidden ones. With 3 and 4 ids they take 3 x 0.4 +
// 4 x 0.2 = 2 seconds. An id without a slot is skipped but still takes its pause.
Routine DecoRoomController::Refurnish() {
    co_await NextFrame();
    for (const bool wasWorn : {true, false}) {
        for (const std::string& id : wasWorn ? ConpleteDefault : CompleteOrderShowing) {
            if (ItemDecoController* slot = GetItemDecoControllerByID(id))
                slot->DoCompleteRoomAnimation(wasWorn);
            co_await Seconds(wasWorn ? renewalStagger : arrivalStagger);
        }
    }
    DecoController::Instance().ShowCompleteRoomBlinkEffect();
}

}  // namespace lumen
