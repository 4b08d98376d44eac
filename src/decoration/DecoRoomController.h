#pragma once

#include "engine/scene/Component.h"
#include "foundation/data/DecorateConfig.h"

namespace lumen {

class ItemDecoController;

/// The root of a room's template: it speaks to all the room's slots at once.
class DecoRoomController : public Component {
public:
    static void Describe(Description& d);

    /// A slot whose item the data lacks is hidden, and takes no part in anything.
    void SetUpData(const DecoRoomData& data);
    /// Null when the room has no such slot.
    ItemDecoController* GetItemDecoControllerByID(const std::string& id) const;
    /// Makes every slot show what is saved, except in change-furniture mode.
    void ReSetItemDecoController();

    /// No slot has its prerequisite met and is still unbought.
    bool IsUnlockAllItem() const;
    /// One of the slots that the player can afford, by chance; or null.
    ItemDecoController* GetCanUnlockItemDecoController() const;

    void ShowChangeFurnitureItem();
    void HideChangeFurnitureItem();
    /// Takes away the other slots' buttons while one is being changed.
    void HideChangeFurnitureItem2(const std::string& ignoreId) const;
    void ActiveChangeFurnitureItemButton(bool active) const;

    /// Puts the room back as it was found, and then furnishes it again piece by piece.
    void PrepareCompleteRoomAnimation() const;
    void DoCompleteRoomAnimation() { StartRoutine(Refurnish()); }

private:
    Routine Refurnish();

    std::string RoomID;
    /// The slots that start that sequence with their worn picture, and those that start it hidden.
    std::vector<std::string> ConpleteDefault;
    std::vector<std::string> CompleteOrderShowing;

    DecoRoomData roomData;
    std::vector<Ref<ItemDecoController>> itemDecoControllers;
    bool isShowChangeFurnitureItem = false;
};

}  // namespace lumen
