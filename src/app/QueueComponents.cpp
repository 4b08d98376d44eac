/*
 * Registers the stations and vehicles of the level's queues, which SetUpGame adds right after the
 * types from RegisterGameplayComponents.
 */
#include "app/Components.h"
#include "engine/content/Description.h"
#include "level/queues/PostMachines.h"
#include "level/queues/PreMachines.h"
#include "level/queues/SouvenirStall.h"
#include "level/queues/Taxi.h"
#include "level/queues/WelcomeGate.h"

namespace lumen {

void RegisterQueueComponents(Registry& registry) {
    registry.Add<FlowerGarden, FloatStorage, TaxiMachine, Taxi, WelcomeGate, SouvenirStall,
                 SouvenirRefillMachine>();
}

}  // namespace lumen
