/*
 * Keeps one-time events in step between their own flag, the save's markers and the message bus.
 * InitiateGameEvent drives it: completed events are written out, completion is read back, and what
 * remains is subscribed. The save must be loaded before that call.
 */
#include "foundation/bus/GameEvent.h"

#include "engine/Engine.h"
#include "foundation/bus/MessageManager.h"
#include "foundation/save/DataController.h"

namespace lumen {
namespace {

constexpr const char* firstTimeKey = "FirstTimeInitGameEvent";

}  // namespace

void GameEvent::Describe(Description& d) {
    Component::Describe(d);
    d.Field("id", &GameEvent::id);
    d.Field("messageType", &GameEvent::messageType);
    d.Field("isCompleted", &GameEvent::isCompleted);
}

void GameEvent::Register() {
    Subscribe(this, messageType);
}

void GameEvent::UnRegister() {
    Save();
    Unsubscribe(this);
}

void GameEvent::Save() {
    DataController& data = DataController::Instance();
    // SaveData runs only when AddMarker reports a change, so repeated calls do not rewrite the
    // save.
    if (isCompleted && data.Data().AddMarker(id)) data.SaveData();
}

void GameEvent::Load() {
    isCompleted |= DataController::Instance().Data().HasMarker(id);
}

int GameEvent::CompareTo(const GameEvent* other) const {
    // Null sorts first. Comparing instead of subtracting cannot overflow: ids 3 and 5 give 0 - 1 =
    // -1.
    return !other ? 1 : (id > other->id) - (id < other->id);
}

void EventManager::Describe(Description& d) {
    Manager::Describe(d);
    d.Field("registerEvents", &EventManager::registerEvents);
}

void EventManager::OnRegistration() {
    // The preference outlives the run, so the resets are not repeated at the next start.
    if (Prefs().GetInt(firstTimeKey) != 0) return;
    for (const auto& event : registerEvents) event->Reset();
    Prefs().SetInt(firstTimeKey, 1);
}

void EventManager::InitiateGameEvent() {
    if (std::exchange(hasInit, true)) return;
    // UnRegister also saves, so an event already completed reaches the save before Load reads it.
    for (const auto& event : registerEvents) event->UnRegister();
    for (const auto& event : registerEvents) event->Load();
    for (const auto& event : registerEvents) {
        if (!event->isCompleted) event->Register();
    }
}

}  // namespace lumen
