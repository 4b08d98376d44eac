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
///
/// The game places none of its events in this list, though it would take them. Each tutorial trigger lies in
/// the level where it can matter, and checks the save itself when its object is enabled: the topping hint
/// sits in the topping station, the throw hint under the bin of a hand that holds something, so a trigger
/// listens only while its hint would point at something real, and the tutorial that it makes belongs to that
/// level's scene. Listed here, on this object that outlives every scene, each trigger would listen in every
/// scene, and point at stations and hands that are not there.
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
