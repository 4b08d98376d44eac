#pragma once

#include "engine/content/Template.h"
#include "engine/media/Sound.h"
#include "engine/scene/Manager.h"
#include "foundation/bus/Message.h"
#include "level/guests/WaitTimes.h"

namespace lumen {

class AssistantCharacter;
class CustomerController;
class MoveCommand;
class PostMachine;
class PreMachine;
class RestRoom;
class WaitCommand;

using Customers = std::vector<Ref<CustomerController>>;

/// Lets the level's guests in, and runs the two lines at the reception desk, which is its own object.
class CustomerFactory : public Manager<CustomerFactory>, public IMessageHandle {
public:
    /// The icon of a guest who wants to check out.
    static constexpr int checkOutIcon = 190;

    /// One line at the desk.
    struct DeskLine {
        /// The head first; those who are still walking up are in it too.
        Customers queue;
        /// Those whose patience clock runs, in the order in which it started.
        Customers waiting;
        /// Until anyone leaves the line.
        bool isHeadAnnounced = false;
    };

    static void Describe(Description& d);

    void StartSpawn() { SpawnCustomers(0); }
    void StopSpawn() { spawnLoop.Stop(); }
    /// That many of the level's guests, from the first and if need be round again; all of them for 0.
    void SpawnCustomers(int total);
    /// Counts a guest who has gone.
    void DisposeCustomer(CustomerController& customer);

    /// Sends a guest to the line for its state, and out of the hotel should it give up there.
    void TakeCustomer(CustomerController& customer);
    void AddCustomerToQueue(CustomerController& customer);
    void RemoveCustomerFromQueue(CustomerController& customer);
    /// Every wait that starts is reported here.
    void AddCustomerToWaiting(CustomerController& customer);
    void RemoveCustomerFromWaiting(CustomerController& customer);
    void AddCustomerToUnchecked(CustomerController& customer);
    void RemoveCustomerFromUnchecked(CustomerController& customer);
    /// The place in either line, or -1.
    int GetQueueIndex(CustomerController& customer) const;

    std::unique_ptr<MoveCommand> GetMoveOutCommand();
    std::unique_ptr<WaitCommand> GetReceiptWaitCommand() const;
    /// The patience of every wait outside a room, which grows with the level of that desk.
    static WaitTimes PatienceOf(int deskId);

    void OnSelectCheckInLine();
    Task<> OnSelectCheckOutLine();
    void SetRoomFocusEffect(bool visibility);
    /// Whom a tap on an idle room checks in: the first who waits, while the rooms are highlighted; or null.
    CustomerController* ActiveCustomer() const;

    void Handle(const Message& message) override;

    /// The stations between check-in and the room, in the order of a guest's visits.
    std::vector<Ref<PreMachine>> preMachines;
    /// The station after check-out; may be unset.
    Ref<PostMachine> postMachine;
    /// The station after a stay, an `IAfterOrderMachine`; may be unset.
    Ref<Object> afterOrderMachine;
    /// The welcome gate, an `IPreCheckInMachine`; may be unset.
    Ref<Object> preCheckInMachines;
    int receiptTableId = 0;
    Ref<Object> spawnPos;
    Ref<Object> disposePos;
    /// The heads of the check-in and check-out lines.
    Ref<Object> targetPos;
    Ref<Object> targetOutPos;
    Ref<Object> clerkPos;
    Ref<AssistantCharacter> clerkCharacter;

    int totalCompletedCustomer = 0;
    int totalSpawnedCustomer = 0;
    /// Everyone in the hotel, in the order in which they came.
    Customers activeCustomers;
    DeskLine checkIn;
    DeskLine checkOut;
    std::vector<Ref<RestRoom>> restRooms;

private:
    void OnLoad(Loading& loading) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;

    Routine SpawnLoop(int total);
    Routine SpawnCustomer(int index);
    int ChooseKind() const;
    Routine UpdateQueue();
    /// Returns the head when it is due to be announced.
    static CustomerController* Steer(DeskLine& line, Vec3 head, float spacing);
    void Greet(Vec3 guestPosition) const;

    Template<CustomerController> guestTemplate;
    /// The start of the parts' picture names for each kind of guest; one listed twice comes more often.
    std::vector<std::string> guestLooks;
    Sound guestCheckInClip;
    Sound guestCheckOutClip;

    /// For each look, the index at which it is first listed.
    std::vector<int> customerIds;
    /// Not yet checked in, and not walking out; no more come while there are too many.
    Customers uncheckedCustomer;
    RoutineHandle spawnLoop;
    bool isRoomEffectActive = false;
    /// When the highlight was last switched.
    double timeStamp = 0;
};

}  // namespace lumen
