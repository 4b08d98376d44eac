#pragma once

#include "engine/scene/Manager.h"
#include "foundation/bus/Message.h"

namespace lumen {

/// Waits for one type of message and does something once in the life of a save. A kind of event supplies
/// `Handle`, which on its condition sets `isCompleted`, acts, and calls `UnRegister`.
class GameEvent : public Component, public IMessageHandle {
public:
    static void Describe(Description& d);

    void Register();
    void UnRegister();
    /// Records a completed event in the save.
    void Save();
    virtual void Reset() { isCompleted = false; }
    /// Takes completion from the save; it never clears it.
    virtual void Load();
    int CompareTo(const GameEvent* other) const;

    /// Shares its numbers with the tutorials' markers.
    int id = 0;
    KyxMessageType messageType = KyxMessageType::OnGameStart;
    bool isCompleted = false;
};

/// Subscribes the one-time events that have not happened yet, once the save has loaded.
class EventManager : public Manager<EventManager> {
public:
    EventManager() { persist = true; }

    static void Describe(Description& d);

    void InitiateGameEvent();

private:
    void OnRegistration() override;

    std::vector<Ref<GameEvent>> registerEvents;
    bool hasInit = false;
};

}  // namespace lumen
