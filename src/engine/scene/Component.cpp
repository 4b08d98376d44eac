/*
 * Runs a component's life-cycle hooks as its own switch and its object's activity call for them.
 * `CreateIfDue` has to come before `EnableOrDisableIfDue`, which does nothing until creation and
 * which also puts the component on the world's phase lists or takes it off.
 */
#include "engine/scene/Component.h"

#include "engine/Application.h"
#include "engine/content/Description.h"
#include "engine/scene/World.h"
#include "engine/time/Scheduler.h"

namespace lumen {

void Component::Describe(Description& d) {
    d.Field("enabled", &Component::enabled);
}

std::string Component::ClassName() const {
    return NameOfType(typeid(*this));
}

void Component::SetEnabled(bool value) {
    enabled = value;
    if (wasCreated) EnableOrDisableIfDue();
}

bool Component::IsRunning() const {
    return enabled && owner && owner->IsActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!owner || !owner->IsActiveInHierarchy()) return {};
    return Use<Scheduler>().Start(std::move(routine), shared_from_this());
}

void Component::Skip(Phase phase) {
    Use<World>().Unlist(*this, phase);
    // Written after `Unlist`, which resets a listed place to `unlisted`. `Enlist` passes over a
    // skipped phase, so enabling the component again does not bring the hook back.
    places[static_cast<size_t>(phase)] = skipped;
}

void Component::RunHook(const char* name, void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (...) {
        ReportEscape(ClassName() + "::" + name, std::current_exception());
    }
}

void Component::CreateIfDue() {
    if (owner->IsActiveInHierarchy() && !std::exchange(wasCreated, true))
        RunHook("OnCreate", &Component::OnCreate);
}

void Component::EnableOrDisableIfDue() {
    if (!wasCreated || IsRunning() == wasEnabled) return;
    // Flipped before the hook runs, so a hook that calls `SetEnabled` is compared with the new
    // state.
    wasEnabled = !wasEnabled;
    if (wasEnabled) {
        Use<World>().Enlist(*this);
        RunHook("OnEnable", &Component::OnEnable);
    } else {
        for (size_t phase = 0; phase < phaseCount; ++phase)
            Use<World>().Unlist(*this, static_cast<Phase>(phase));
        RunHook("OnDisable", &Component::OnDisable);
    }
}

}  // namespace lumen
