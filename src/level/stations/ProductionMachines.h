#pragma once

#include "level/stations/MachineBase.h"

namespace lumen {

class RigAnimationController;

/// A station that makes products: what its figure, its smoke and its clock do as play starts and stops.
class ProductionMachine : public MachineBase {
public:
    static void Describe(Description& d);

    void Handle(const Message& message) override;
    /// Whether a visit would come to anything.
    virtual bool CanCharacterHoldItem() const { return character->CanHoldItem(); }

    MachineStates state = MachineStates::Standby;

protected:
    void OnEnable() override;
    virtual void OnLevelStart() {}
    void OnSelect();
    /// Sets the state, and has the figure and the smoke show it.
    void Enter(MachineStates next);

private:
    /// These two may be unset.
    Ref<RigAnimationController> animationController;
    Ref<Object> smoke;
};

/// Makes one product while the assistant stands by.
class TimedMachine : public ProductionMachine {
public:
    /// A product, and what is used up for it.
    struct Recipe {
        std::optional<int> input;
        int output = 0;
    };

    void Work() override { StartRoutine(ProcessWork()); }
    void CompleteWork() override;
    bool CanCharacterHoldItem() const override { return ChooseRecipe().has_value(); }

    virtual std::vector<Recipe> Recipes() const = 0;

protected:
    /// What Magic leaves of the work.
    float secondsLeftByMagic = 0;

private:
    /// What can be made with the assistant's hands as they are; of two inputs, that in the last hand.
    std::optional<Recipe> ChooseRecipe() const;
    Routine ProcessWork();
};

/// Makes its product from nothing.
class KebabMachine : public TimedMachine {
public:
    static void Describe(Description& d);

    std::vector<Recipe> Recipes() const override { return {{std::nullopt, itemId}}; }

    int itemId = 0;
};

/// Turns one product into another.
class ToppingMachine : public TimedMachine {
public:
    ToppingMachine() { secondsLeftByMagic = 0.1f; }

    static void Describe(Description& d);

    std::vector<Recipe> Recipes() const override { return {{conditionItemId, itemId}}; }

    int itemId = 0;
    int conditionItemId = 0;
};

/// Turns any of several products into the one paired with it.
class CheeseMachine : public TimedMachine {
public:
    static void Describe(Description& d);

    std::vector<Recipe> Recipes() const override;

    std::vector<int> itemId;
    std::vector<int> conditionItemId;

private:
    void OnLoad(Loading& loading) override;
};

}  // namespace lumen
