#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/time/Routine.h"
#include "engine/time/Task.h"

namespace lumen {

class Collider;
class Description;
class Loading;
class Object;
class Visual;

/// The parts of a frame in which the world calls a hook on every component that overrides it.
enum class Phase { FixedUpdate, Update, Animate, Arrange };
constexpr size_t phaseCount = 4;

/// Behaviour attached to an `Object`. docs/architecture.md says when each hook runs.
class Component : public Referent, public std::enable_shared_from_this<Component> {
public:
    virtual ~Component() = default;

    /// Lists the fields and handlers that content may name. A class hides this with its own table, which
    /// starts by calling its base's.
    static void Describe(Description& d);

    /// The object that carries this. Throws once it is destroyed.
    Object& Owner() const {
        if (!owner) ThrowDeadReference();
        return *owner;
    }
    std::string ClassName() const;

    /// A disabled component gets no hooks but the create and destroy ones; its routines go on.
    void SetEnabled(bool value);
    bool IsEnabled() const { return enabled; }
    /// Enabled, on an object that is active.
    bool IsRunning() const;

    /// Runs the routine to its first wait. On an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++routineEpoch; }
    unsigned RoutineEpoch() const { return routineEpoch; }

    virtual Visual* AsVisual() { return nullptr; }

protected:
    /// When its scene or template has been read, before any hook and even if inactive: the place to check
    /// the fields and to derive what other components' hooks may already ask for.
    virtual void OnLoad(Loading&) {}
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first per-frame hook.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Contacts;
    friend class Loading;
    friend class Object;
    friend class World;

    // The hooks of each `Phase`. One that is not overridden takes itself off the list when first called.
    virtual void OnFixedUpdate() { Skip(Phase::FixedUpdate); }
    virtual void OnUpdate() { Skip(Phase::Update); }
    /// After the routines and tweens; for animators and whatever else follows the logic.
    virtual void OnAnimate() { Skip(Phase::Animate); }
    /// After destruction, just before drawing; for layout.
    virtual void OnArrange() { Skip(Phase::Arrange); }

    void Skip(Phase phase);
    void RunHook(const char* name, void (Component::*hook)());
    void CreateIfDue();
    void EnableOrDisableIfDue();

    static constexpr int unlisted = -1;
    static constexpr int skipped = -2;

    Object* owner = nullptr;
    /// Where this stands in the world's list for each phase.
    std::array<int, phaseCount> places{unlisted, unlisted, unlisted, unlisted};
    unsigned routineEpoch = 0;
    bool enabled = true;
    bool wasCreated = false;
    bool wasEnabled = false;
    bool wasStarted = false;
    bool wasDestroyed = false;
};

}  // namespace lumen
