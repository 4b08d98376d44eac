#pragma once

#include "level/stations/ProductionMachines.h"

namespace lumen {

class Particles;

/// Fills its shelf by itself, so the assistant takes a product without waiting. Each one taken starts the
/// cycle afresh.
class WaterMachine : public ProductionMachine {
public:
    static void Describe(Description& d);

    void Work() override { StartRoutine(ProcessWork()); }
    /// Ends the cycle: whatever is on the shelf is replaced by a full set.
    void CompleteWork() override;

    int itemId = 0;
    /// What is on the shelf.
    std::vector<Ref<Food>> activeFoods;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnLevelStart() override;
    void StartCycle();
    Routine ProcessWork();

    /// A shelf for each upgrade level, whose children are the products' places.
    std::vector<Ref<Object>> spawnsPos;
    Ref<Particles> tick;
    Ref<Object> currentSpawnPos;
    int maxFood = 1;
};

}  // namespace lumen
