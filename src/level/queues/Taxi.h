#pragma once

#include "engine/media/Sound.h"
#include "engine/scene/Object.h"

namespace lumen {

class Animator;
class CustomerController;

/// Drives in for one guest, waits for it, and drives off. The level's end does not stop it.
class Taxi : public Component {
public:
    static void Describe(Description& d);

    /// Whoever creates a taxi sets these within that frame.
    Ref<Object> target;
    Ref<Object> disposePoint;
    Ref<CustomerController> currentCustomer;

private:
    void OnEnable() override { StartRoutine(ProcessWork()); }

    Routine ProcessWork();
    /// One straight drive.
    Routine SetDestination(Vec3 destination) const;

    /// Units a second.
    float speed = 6;
    /// "Work" while it drives and "Completed" while it stands.
    Ref<Animator> animator;
    /// These two may be unset.
    Sound arriveClip;
    Sound leaveClip;
};

}  // namespace lumen
