/*
 * Keeps the flower garden's line. An admitted guest walks to its place, while a loop steers the
 * line and announces the head once it is in place and in the state `PreOrder`. Served or not, a
 * guest leaves the line in the state `Ordering`.
 */
#include "level/queues/PreMachines.h"

#include "engine/Engine.h"
#include "level/guests/CustomerController.h"

namespace lumen {

void PreMachine::Describe(Description& d) {
    QueueMachine::Describe(d);
    d.Handler("OnSelectPreMachine", &PreMachine::OnSelectPreMachine);
}

void PreMachine::RemoveCustomerFromQueue(CustomerController& customer) {
    QueueMachine::RemoveCustomerFromQueue(customer);
    customer.state = CustomerState::Ordering;
}

void FlowerGarden::Describe(Description& d) {
    PreMachine::Describe(d);
    d.Field("queueTarget", &FlowerGarden::queueTarget);
}

Vec3 FlowerGarden::PlaceInLine(int index) const {
    // The `+ 1` keeps the target's own spot free: index 0 stands one `offSet` away, index 2 three.
    return queueTarget->WorldPosition() + offSet * static_cast<float>(index + 1);
}

Routine FlowerGarden::TakeCustomer(Ref<CustomerController> customer) {
    Admit(*customer, PlaceInLine(static_cast<int>(waitingCustomers.size())), *queueTarget);
    co_await NextFrame();
}

Routine FlowerGarden::UpdateQueue() {
    while (true) {
        SteerLine();
        // The order of the tests matters: `front()` needs a guest, and IsHeadInPlace is false for
        // an empty line.
        if (IsHeadInPlace() && IsAnnouncementDue() &&
            queueCustomers.front()->state == CustomerState::PreOrder) {
            queueCustomers.front()->FigureTransform().flipped = false;
            co_await AnnounceHead();
        }
        co_await NextFrame();
    }
}

}  // namespace lumen
