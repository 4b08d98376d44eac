#pragma once

#include "level/queues/QueueMachine.h"

namespace lumen {

class Taxi;

/// A station that serves guests on their way out. They wait on both sides of `targetPos`.
class PostMachine : public QueueMachine {
public:
    static void Describe(Description& d);

    /// The caller queues the way out behind it, for a guest who gives up.
    void TakeCustomer(CustomerController& customer);
    void OnSelectPostMachine() { SendAssistant(); }
    void CompleteWork() override;

protected:
    explicit PostMachine(int itemId) : QueueMachine(itemId, {0.25f, 0, 0.01f}) {}

    /// Gives a served guest its way out.
    virtual void SeeOff(CustomerController& customer) = 0;

private:
    Routine UpdateQueue() override;
    Vec3 PlaceInLine(int index) const override;
    void RemoveCustomerFromQueue(CustomerController& customer) override;
    bool IsOnTheLeft(const CustomerController& customer) const;

    Ref<Object> targetPos;
    /// The side that the next guest goes to.
    int offsetQueue = -1;
};

/// Hands each guest a float to carry away.
class FloatStorage : public PostMachine {
public:
    FloatStorage() : PostMachine(4700) {}

    static void Describe(Description& d);

private:
    void SeeOff(CustomerController& customer) override;

    Ref<Object> disposePos;
};

/// Calls each guest a taxi of its own.
class TaxiMachine : public PostMachine {
public:
    TaxiMachine() : PostMachine(2600) {}

    static void Describe(Description& d);

private:
    void SeeOff(CustomerController& customer) override;

    Template<Taxi> taxiTemplate;
    /// Where a taxi appears, where its guest boards, and where it vanishes. The second must be on the floor.
    Ref<Object> spawnPoint;
    Ref<Object> taxiWaitPos;
    Ref<Object> finalPoint;
};

}  // namespace lumen
