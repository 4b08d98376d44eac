#pragma once

#include <optional>

#include "engine/content/Template.h"
#include "foundation/bus/GameEvent.h"
#include "foundation/data/BoostType.h"

namespace lumen {

class CustomerController;
class RestRoom;

/// Creates a tutorial the first time a message's list of numbers holds `Value()`. It waits in the level from
/// the scene's start, unless the save says it has fired before.
class GamePlayTutorial : public GameEvent {
public:
    static void Describe(Description& d);

    void Handle(const Message& message) override;

    Template<> tutorial;
    /// The rules of a level in which it waits for a later level: a hint must not ask for what the rule
    /// forbids.
    std::vector<int> notUnderConditions;

protected:
    virtual int Value() const = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Triggers may fire together, as the rules of a level do at its start: the tutorial waits until no other
    /// one runs, so that one hand points at what one bubble names.
    Routine ShowInTurn();
};

/// On `OnGameStart`, for a level that has this condition.
class GamePlayConditionTutorial : public GamePlayTutorial {
public:
    static void Describe(Description& d);

    int condition = 1;

private:
    int Value() const override { return condition; }
};

/// On `OnCustomerOrder`, for a guest who asks for this product.
class GamePlayOrderTutorial : public GamePlayTutorial {
public:
    static void Describe(Description& d);

    int orderId = 1100;

private:
    int Value() const override { return orderId; }
};

/// Sets a scripted level's stage just after it starts: a guest in a room ordering, rooms to clean and guests
/// queueing at the desk. The staged guests do not count against the level's guests.
class PrepareLevelForTutorial : public Component {
public:
    static void Describe(Description& d);

    Ref<CustomerController> customerController;
    /// Unset, the stage is not announced; set, even to none, it is.
    std::optional<std::vector<Ref<CustomerController>>> waitingCustomers;
    Ref<RestRoom> restRoom;
    std::vector<Ref<RestRoom>> dirtyRooms;

private:
    void OnStart() override;
    Routine Prepare();
};

/// Points at the check-in line a while after a guest comes to its head, in the first levels of the first
/// hotel.
class HandTutorial : public Component, public IMessageHandle {
public:
    static void Describe(Description& d);

    void Handle(const Message& message) override;

    Ref<Object> anaDialogState;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    Routine ShowFor();
};

/// Gives one item of a boost, each time the tutorial that carries it is created.
class FreeBoosterTutorial : public Component {
public:
    static void Describe(Description& d);

    BoostType type = BoostType::Candy;

private:
    void OnStart() override;
};

}  // namespace lumen
