#pragma once

#include "level/queues/QueueMachine.h"

namespace lumen {

class Animator;
class SouvenirRefillMachine;

/// Sells a souvenir to guests between their stay and their check-out. It starts each level empty.
class SouvenirStall : public QueueMachine, public IAfterOrderMachine {
public:
    SouvenirStall() : QueueMachine(0, {-0.5f, 0, 0.01f}) {}

    static void Describe(Description& d);

    void TakeCustomer(CustomerController& customer) override;
    /// One tap asks for a sale and then for a refill; the assistant does whichever she can.
    void OnSelect();
    /// Sells to the guest who has waited longest, whatever the stock: Magic needs none.
    void CompleteWork() override;

    int ItemMax() const { return itemMax; }
    int ItemLeft() const { return itemLeft; }
    /// The counter shows as many pieces.
    void SetItemLeft(int count);

    Ref<SouvenirRefillMachine> refiller;

private:
    void OnEnable() override;

    void OnSelectAfterOrderMachine();
    Routine UpdateQueue() override;
    Vec3 PlaceInLine(int index) const override;
    bool CanProcessWork() const override { return itemLeft > 0 && HasWaitingCustomer(); }
    void CompleteTakingCustomer(CustomerController& customer);
    void RemoveCustomerFromQueue(CustomerController& customer) override;

    /// The head's place.
    Ref<Object> queueTarget;
    /// Its children are the pieces on the counter.
    Ref<Object> items;

    int itemMax = 6;
    int itemLeft = 0;
    /// Released, and not yet handed to the check-out line.
    Customers pendingCheckOutCustomers;
};

/// Where the assistant turns one souvenir into a full stock for the stall. It is never locked.
class SouvenirRefillMachine : public MachineBase {
public:
    static void Describe(Description& d);

    /// The stall's tap calls it; the chest has no tap of its own.
    void OnSelectRefiller();
    void Work() override;
    void CompleteWork() override;

private:
    bool CharacterHaveItem() const;
    void RefillSouvenir() const;

    Ref<SouvenirStall> souvenirStall;
    /// These two may be unset. The figure plays "Completed" at a refill.
    Ref<Animator> animator;
    Sound refillClip;
};

}  // namespace lumen
