#pragma once

#include "level/queues/QueueMachine.h"

namespace lumen {

/// A station that a guest visits between its check-in and its room. It lets the guest go, served or not, by
/// putting it in the state `Ordering`.
class PreMachine : public QueueMachine {
public:
    static void Describe(Description& d);

    /// Lasts one frame.
    virtual Routine TakeCustomer(Ref<CustomerController> customer) = 0;
    void OnSelectPreMachine() { SendAssistant(); }

protected:
    using QueueMachine::QueueMachine;

    void RemoveCustomerFromQueue(CustomerController& customer) override;
};

/// Sells a bouquet to the head of its line, who stands one place from `queueTarget`.
class FlowerGarden : public PreMachine {
public:
    FlowerGarden() : PreMachine(3600, {0.5f, 0, 0.01f}) {}

    static void Describe(Description& d);

    Routine TakeCustomer(Ref<CustomerController> customer) override;
    void CompleteWork() override { ServeHead(); }

private:
    Routine UpdateQueue() override;
    Vec3 PlaceInLine(int index) const override;

    Ref<Object> queueTarget;
};

}  // namespace lumen
