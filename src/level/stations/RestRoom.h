#pragma once

#include "level/stations/MachineBase.h"

namespace lumen {

class HotelProduct;
class Image;
struct RoomData;

enum class RoomState { Idle, Occupied, Dirt };

/// A guest room: checks a guest in, times its orders one after another, and is dirty once it has left.
class RestRoom : public MachineBase {
public:
    RestRoom() { isMachineUnlocked = true; }

    static void Describe(Description& d);

    void OnSelectRoom();
    void Work() override;
    /// Cleans a dirty room at once.
    void CompleteWork() override;
    void Handle(const Message& message) override;

    Routine CustomerTakeRoom(Ref<CustomerController> customer);
    /// Starts the stay of `currentCustomer`.
    void DoOrders();
    void MakeRoomDirty();
    void ShowFocusEffect(bool visibility) const;
    /// Moves the order's clock to the start of its red phase.
    void SetWaitingRed();
    void CloseDoor(bool isClosing) const;

    /// The cleaning station, and the tool that it hands out.
    int cleanRoomId = 0;
    int cleanItemId = 0;
    RoomState state = RoomState::Idle;
    Ref<CustomerController> currentCustomer;
    /// The product that the guest is waiting for, or -1.
    int currentActiveOrder = -1;
    /// Of the open order.
    WaitTimes waitTimes;
    float timeEslapse = 0;
    /// For a staged start: the next order opens at once, and already in the red.
    bool timeManipulated = false;

private:
    void OnEnable() override;

    const RoomData& Row() const;
    Routine VisitPreMachines(Ref<CustomerController> customer);
    Routine IterateOrders();
    Routine Order();
    void Vacate();
    Routine ProcessOrderWork();
    Routine ProcessCleanUpWork();
    void MakeRoomClean(Vec3 effectPosition);

    /// The order's patience.
    Ref<RoundClockController> clock;
    Ref<Object> arrowEffect;
    Ref<Object> trash;
    Ref<Object> doorKnob;
    Ref<Object> door;
    Template<> cleanEffectTemplate;
    Template<> sleepEffectTemplate;
    Template<> tidyEffectTemplate;
    /// The highlight, and its colours for an idle room and for one in use.
    Ref<Image> fxRoom;
    std::vector<Color> fxRoomColors;
    Sound takeRoomClip;
    /// The guest dozes in view between orders, instead of being hidden.
    bool hasRestAnim = false;

    bool isOrderServed = false;
    Ref<HotelProduct> activeProp;
    Ref<Object> activeEffect;
    float workTimeEslapse = 0;
};

}  // namespace lumen
