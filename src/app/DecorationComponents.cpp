/*
 * Enters the component types for rooms, furniture and the notepad in the registry it is given, so
 * that content can name them. The function keeps no state of its own; SetUpGame calls it before
 * StartGame loads the first scene.
 */
#include "app/Components.h"
#include "decoration/CaptureScreenShot.h"
#include "decoration/DecoController.h"
#include "decoration/DecoRoomController.h"
#include "decoration/FurnitureEffects.h"
#include "decoration/ItemDecoController.h"
#include "decoration/NewRoomPanel.h"
#include "decoration/NotepadPanel.h"
#include "decoration/NotepadRows.h"
#include "decoration/PickerButtons.h"
#include "decoration/PickerWidgets.h"
#include "decoration/SelectHouseController.h"
#include "decoration/UnlockFurniture.h"
#include "engine/content/Description.h"

namespace lumen {

void RegisterDecorationComponents(Registry& registry) {
    registry.Add<DecoController, DecoRoomController, ItemDecoController, DropItemFly,
                 MovingMaskTransactionEffect>();
    registry.Add<NotepadPanel, ItemTaskController, CollectionItemRoomController>();
    // HouseButton and RoomButton have no header of their own name above; they arrive through the
    // other includes, so an include that looks unused may still be needed.
    registry.Add<SelectHouseController, HouseButton, RoomButton, ScrollRectEnsureVisible, TextAnimation>();
    registry.Add<NewRoomPanel, NewApartment, UnlockFurniture, CaptureScreenShot>();
}

}  // namespace lumen
