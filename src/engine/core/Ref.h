#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace lumen {

// The analyzer does not follow the count of holders and sees the shared record as freed too early.
// NOLINTBEGIN(clang-analyzer-cplusplus.NewDelete)
/// Tells whether a `Referent` still exists. It may outlive it, and keeps nothing of it in memory.
class Life {
public:
    Life() = default;
    Life(const Life& other) : record(other.record) {
        if (record) ++record->holders;
    }
    Life(Life&& other) noexcept : record(std::exchange(other.record, nullptr)) {}
    Life& operator=(Life other) noexcept {
        std::swap(record, other.record);
        return *this;
    }
    ~Life() {
        if (record && --record->holders == 0) delete record;
    }

    explicit operator bool() const { return record && record->isAlive; }
    bool operator==(const Life&) const = default;

private:
    friend class Referent;

    struct Record {
        int holders = 1;
        bool isAlive = true;
    };
    Record* record = nullptr;
};
// NOLINTEND(clang-analyzer-cplusplus.NewDelete)

/// Something that a `Ref` can point at.
class Referent {
public:
    Referent() { life.record = new Life::Record; }
    Referent(const Referent&) = delete;
    Referent& operator=(const Referent&) = delete;

    bool IsAlive() const { return static_cast<bool>(life); }
    const Life& GetLife() const { return life; }

    /// Wraps a callback that captures `this`, so that it does nothing once this is destroyed.
    template <class Function>
    auto Guard(Function function) const {
        return [life = life, function = std::move(function)](auto&&... args) mutable {
            if (life) function(std::forward<decltype(args)>(args)...);
        };
    }

protected:
    ~Referent() { Expire(); }
    void Expire() { life.record->isAlive = false; }

private:
    Life life;
};

[[noreturn]] void ThrowDeadReference();

/// A checked handle: it tests false once its target is destroyed, and using it then throws.
/// `T` may be an incomplete type wherever the handle is only held, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* pointer) : target(pointer), life(pointer ? pointer->GetLife() : Life()) {}
    template <std::derived_from<Referent> U>
        requires std::derived_from<U, T>
    Ref(U& referent) : Ref(&referent) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    explicit operator bool() const { return static_cast<bool>(life); }
    /// The target, or null when there is none any more.
    T* Get() const { return life ? target : nullptr; }
    T& operator*() const {
        if (!life) ThrowDeadReference();
        return *target;
    }
    T* operator->() const { return &**this; }

    /// Handles are equal when they were made from the same target, whether or not it still exists.
    bool operator==(const Ref& other) const { return life == other.life; }

private:
    T* target = nullptr;
    Life life;
};

}  // namespace lumen
