#pragma once

#include "engine/Application.h"
#include "engine/scene/Object.h"

namespace lumen {

/// What every `Manager` shares.
class ManagerBase : public Component {
public:
    static void Describe(Description& d);

protected:
    /// Runs in place of the create hook, once this is the instance.
    virtual void OnRegistration() {}

    /// Takes the instance's place, unless a persistent manager holds it: then this copy destroys itself.
    void Register(Ref<ManagerBase>& instance);
    [[noreturn]] static void ThrowMissing(const std::type_info& type);

    /// Keeps the object across scene loads.
    bool persist = false;
};

/// A component of which there is one at a time, reached through `T::Instance()`.
template <class T>
class Manager : public ManagerBase {
public:
    /// Throws when there is none.
    static T& Instance() {
        if (T* instance = TryInstance()) return *instance;
        ThrowMissing(typeid(T));
    }
    static T* TryInstance() { return static_cast<T*>(Use<Slot>().instance.Get()); }

private:
    struct Slot {
        Ref<ManagerBase> instance;
    };

    void OnCreate() final { Register(Use<Slot>().instance); }
};

}  // namespace lumen
