/*
 * Lines guests up on both sides of a point, serves the head, and sends it off in the way each
 * station defines. `UpdateQueue` moves the line and announces the head once it has arrived;
 * `CompleteWork` later serves that head and passes it to `SeeOff`. The stations there only queue
 * commands, which the guest then carries out in order.
 */
#include "level/queues/PostMachines.h"

#include "engine/Engine.h"
#include "level/guests/CustomerController.h"
#include "level/orders/FoodFactory.h"
#include "level/queues/Taxi.h"

namespace lumen {

void PostMachine::Describe(Description& d) {
    QueueMachine::Describe(d);
    d.Field("targetPos", &PostMachine::targetPos);
    d.Handler("OnSelectPostMachine", &PostMachine::OnSelectPostMachine);
}

void PostMachine::TakeCustomer(CustomerController& customer) {
    const int side = std::exchange(offsetQueue, -offsetQueue);
    const int pairsAhead = static_cast<int>(waitingCustomers.size()) / 2;
    // Sides alternate, and each pair already waiting moves the spot one unit outwards. With none,
    // one and two waiting, the first three guests are sent to -1, +1 and -2 from the middle.
    Admit(customer, targetPos->WorldPosition() + Vec3(side * (pairsAhead + 1), 0, 0), Owner());
}

bool PostMachine::IsOnTheLeft(const CustomerController& customer) const {
    return customer.Position().x < targetPos->WorldPosition().x;
}

Vec3 PostMachine::PlaceInLine(int index) const {
    // The side comes from where the guest stands now, so nobody is steered across the middle. The
    // index counts both sides together, and must be that of a guest in the queue.
    const float side = IsOnTheLeft(*queueCustomers.at(index)) ? -1 : 1;
    return targetPos->WorldPosition() + side * (Vec3(1, 0, 0) + offSet * static_cast<float>(index));
}

Routine PostMachine::UpdateQueue() {
    constexpr float arrivalDistance = 0.1f;
    while (true) {
        if (HasWaitingCustomer()) {
            co_await NextFrame();
            SteerLine();
            // A head that is still walking is not announced; the loop tests it again in a later
            // frame.
            if (IsAnnouncementDue() && queueCustomers.front()->HasArrived(arrivalDistance)) {
                queueCustomers.front()->FigureTransform().flipped = IsOnTheLeft(*queueCustomers.front());
                co_await AnnounceHead();
            }
        }
        co_await NextFrame();
    }
}

void PostMachine::CompleteWork() {
    // Without a guest to serve, finished work has no effect.
    if (CustomerController* guest = ServeHead()) {
        guest->state = CustomerState::Done;
        SeeOff(*guest);
    }
}

void PostMachine::RemoveCustomerFromQueue(CustomerController& customer) {
    QueueMachine::RemoveCustomerFromQueue(customer);
    // A guest who leaves the line unserved is marked as done too, just like a served one.
    customer.state = CustomerState::Done;
}

void FloatStorage::Describe(Description& d) {
    PostMachine::Describe(d);
    d.Field("disposePos", &FloatStorage::disposePos);
}

void FloatStorage::SeeOff(CustomerController& customer) {
    constexpr Vec3 aroundWaist{0, 0.5f, -0.01f};
    constexpr float wornScale = 1.3f;
    // The float is a child of the guest and so moves along with it. If the catalog lacks the
    // product, the guest leaves without one.
    if (Food* carried = FoodFactory::Instance().SpawnFoodById(itemId, customer.Owner())) {
        carried->Owner().SetWorldPosition(customer.Position() + aroundWaist);
        carried->Owner().scale = Vec2(wornScale);
    }
    customer.Queue<MoveCommand>(disposePos->WorldPosition());
    customer.Queue<DisposeCommand>();
}

void TaxiMachine::Describe(Description& d) {
    PostMachine::Describe(d);
    d.Field("taxiTemplate", &TaxiMachine::taxiTemplate);
    d.Field("spawnPoint", &TaxiMachine::spawnPoint);
    d.Field("taxiWaitPos", &TaxiMachine::taxiWaitPos);
    d.Field("finalPoint", &TaxiMachine::finalPoint);
}

void TaxiMachine::SeeOff(CustomerController& customer) {
    Taxi& taxi = taxiTemplate.InstantiateAt(spawnPoint->WorldPosition());
    taxi.target = taxiWaitPos;
    taxi.disposePoint = finalPoint;
    // Each taxi is tied to its own guest, so several can be under way at once. Guest and taxi are
    // given the same meeting point, and the guest is disposed of only after its wait for the taxi.
    taxi.currentCustomer = customer;
    customer.Queue<MoveCommand>(taxiWaitPos->WorldPosition());
    customer.Queue<WaitTaxiCommand>();
    customer.Queue<DisposeCommand>();
}

}  // namespace lumen
