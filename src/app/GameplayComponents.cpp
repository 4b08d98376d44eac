/*
 * Registers the component types that make up a running level: guests, staff, orders, stations and
 * the loop around them. Types from the other level folders are entered elsewhere, the queues by
 * RegisterQueueComponents and the boosts and screens by RegisterScreenComponents.
 */
#include "app/Components.h"
#include "engine/content/Description.h"
#include "level/guests/CustomerController.h"
#include "level/guests/CustomerFactory.h"
#include "level/loop/Effects.h"
#include "level/loop/GameController.h"
#include "level/orders/FoodFactory.h"
#include "level/orders/OrderFactory.h"
#include "level/staff/CommandIndexTag.h"
#include "level/staff/HandItemSlot.h"
#include "level/stations/InstantMachines.h"
#include "level/stations/KeepsClear.h"
#include "level/stations/RestRoom.h"
#include "level/stations/RoundClockController.h"
#include "level/stations/SpriteLevelController.h"
#include "level/stations/WaterMachine.h"

namespace lumen {

void RegisterGameplayComponents(Registry& registry) {
    registry.Add<GameController, EffectSound, TapRipple, CustomerFactory, CustomerController>();
    // AssistantCharacter, like KebabMachine and CleanRoom below, is declared in a header of
    // another name, so removing an include above can break this list.
    registry.Add<AssistantCharacter, CommandIndexTag, HandItemSlot>();
    registry.Add<Food, HotelProduct, FoodFactory, ProductFactory, OrderFactory>();
    registry.Add<RestRoom, KebabMachine, ToppingMachine, CheeseMachine, WaterMachine, CleanRoom,
                 VirtualMachine, RoundClockController, SpriteLevelController, KeepsClear>();
}

}  // namespace lumen
