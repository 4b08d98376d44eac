/*
 * Runs the souvenir stall and the chest that refills it. The two share the stall's stock: a sale
 * takes one piece, and a refill sets the count back to `itemMax`. Guests come in through
 * TakeCustomer, wait in the line, and are released into `pendingCheckOutCustomers`, from which the
 * stall's loop hands them to the factory in the state `PreCheckOut`. One tap on the stall queues
 * visits to both machines, and each visit has its own condition.
 */
#include "level/queues/SouvenirStall.h"

#include "engine/Engine.h"
#include "level/guests/CustomerController.h"
#include "services/audio/AudioController.h"

namespace lumen {

void SouvenirStall::Describe(Description& d) {
    QueueMachine::Describe(d);
    d.Field("queueTarget", &SouvenirStall::queueTarget);
    d.Field("items", &SouvenirStall::items);
    d.Field("refiller", &SouvenirStall::refiller);
    d.Handler("OnSelect", &SouvenirStall::OnSelect);
}

void SouvenirStall::OnEnable() {
    QueueMachine::OnEnable();
    if (!isMachineUnlocked) return;
    itemMax = Capacity();
    SetItemLeft(0);
}

void SouvenirStall::SetItemLeft(int count) {
    itemLeft = count;
    // Pieces with an index below the count are shown: with 2 left, children 0 and 1 stay and the
    // rest are hidden. A count above the number of children shows them all.
    for (int piece = 0; piece < items->ChildCount(); ++piece) items->Child(piece).SetActive(piece < itemLeft);
}

void SouvenirStall::OnSelect() {
    OnSelectAfterOrderMachine();
    refiller->OnSelectRefiller();
}

void SouvenirStall::OnSelectAfterOrderMachine() {
    // Stricter than the visit's own condition: somebody must have reached the line, and a guest
    // still on its way does not make the tap count.
    if (!queueCustomers.empty()) SendAssistant();
}

Vec3 SouvenirStall::PlaceInLine(int index) const {
    return queueTarget->WorldPosition() + offSet * static_cast<float>(index);
}

void SouvenirStall::TakeCustomer(CustomerController& customer) {
    if (Owner().IsActiveInHierarchy()) {
        Admit(customer, PlaceInLine(static_cast<int>(waitingCustomers.size())), *target);
        // A guest whose patience runs out stops counting as waiting at once, but keeps its place
        // in `queueCustomers` until the handler that Admit has set releases it.
        customer.onWaitTimeOut.Add(*this,
                                   [this](CustomerController& guest) { RemoveCustomerFromWaiting(guest); });
    } else {
        // An inactive stall is passed by: the guest goes straight on, in the same state in which a
        // released one leaves the line.
        customer.state = CustomerState::PreCheckOut;
        CustomerFactory::Instance().TakeCustomer(customer);
    }
}

Routine SouvenirStall::UpdateQueue() {
    while (true) {
        SteerLine();
        if (IsHeadInPlace() && IsAnnouncementDue()) co_await AnnounceHead();
        // One guest is handed over in each pass, the first released going first, so two released
        // together leave on successive passes. An announcement under way holds this up for its
        // short delay.
        if (!pendingCheckOutCustomers.empty()) {
            CustomerFactory::Instance().TakeCustomer(*pendingCheckOutCustomers.front());
            pendingCheckOutCustomers.erase(pendingCheckOutCustomers.begin());
        }
        co_await NextFrame();
    }
}

void SouvenirStall::CompleteWork() {
    StopWork();
    if (HasWaitingCustomer()) CompleteTakingCustomer(*waitingCustomers.front());
}

void SouvenirStall::CompleteTakingCustomer(CustomerController& customer) {
    constexpr int pleasedMilliseconds = 1333;
    SetItemLeft(itemLeft - 1);
    customer.Pay(FixedPrice());
    PlayServiceClip();
    customer.PlayAnimation("Like");
    customer.StopWaiting(pleasedMilliseconds);
}

void SouvenirStall::RemoveCustomerFromQueue(CustomerController& customer) {
    QueueMachine::RemoveCustomerFromQueue(customer);
    customer.state = CustomerState::PreCheckOut;
    // Only noted here, as this runs inside the guest's own event. The loop in UpdateQueue does the
    // handing over.
    pendingCheckOutCustomers.emplace_back(customer);
}

void SouvenirRefillMachine::Describe(Description& d) {
    MachineBase::Describe(d);
    d.Field("souvenirStall", &SouvenirRefillMachine::souvenirStall);
    d.Optional("animator", &SouvenirRefillMachine::animator);
    d.Optional("refillClip", &SouvenirRefillMachine::refillClip);
}

bool SouvenirRefillMachine::CharacterHaveItem() const {
    return character->HaveItem(souvenirStall->ItemId());
}

void SouvenirRefillMachine::OnSelectRefiller() {
    // Half a pair would have her walk here for nothing.
    if (character->CanAddCommand()) QueueVisit([this](int) { return CharacterHaveItem(); });
}

void SouvenirRefillMachine::Work() {
    // The item may have left her hands since the visit was queued. The work is marked as done
    // either way, and unlike the stall's it has no countdown.
    if (CharacterHaveItem()) CompleteWork();
    isWorkDone = true;
}

void SouvenirRefillMachine::CompleteWork() {
    RefillSouvenir();
    character->RemoveItem(souvenirStall->ItemId());
}

void SouvenirRefillMachine::RefillSouvenir() const {
    // The count is set, not added to, so whatever was left makes no difference.
    souvenirStall->SetItemLeft(souvenirStall->ItemMax());
    if (animator) animator->PlayFrom("Completed");
    if (refillClip) PlaySfx(refillClip);
}

}  // namespace lumen
