#pragma once

#include <map>

#include "engine/scene/Manager.h"
#include "foundation/bus/Message.h"

namespace lumen {

/// The message bus. A send calls every subscriber of its type before it returns, the latest first.
/// A subscriber is both an `IMessageHandle` and a `Referent`, and is dropped when it is destroyed.
class MessageManager : public Manager<MessageManager> {
public:
    MessageManager() { persist = true; }

    template <class Subscriber>
    void AddSubcriber(KyxMessageType type, Subscriber* handle) {
        Add(type, handle, handle->GetLife());
    }
    /// One that is removed during a delivery is not called by it.
    void RemoveSubcriber(KyxMessageType type, const IMessageHandle* handle);
    void RemoveFromAll(const IMessageHandle* handle);

    void SendMessage(const Message& message);
    /// After seconds of game time.
    void SendMessageWithDelay(Message message, float delay);

private:
    struct Subscription {
        IMessageHandle* handle;
        Life life;
    };

    void Add(KyxMessageType type, IMessageHandle* handle, const Life& life);
    Routine SendLater(Message message, float delay);

    std::map<KyxMessageType, std::vector<std::shared_ptr<Subscription>>> subcribers;
};

// The short ways to use the bus.

template <class... Data>
void Send(KyxMessageType type, Data... data) {
    MessageManager::Instance().SendMessage({type, {Message::Datum(std::move(data))...}});
}

template <class Subscriber, std::same_as<KyxMessageType>... Types>
void Subscribe(Subscriber* handle, Types... types) {
    (MessageManager::Instance().AddSubcriber(types, handle), ...);
}

/// From every type.
void Unsubscribe(const IMessageHandle* handle);

}  // namespace lumen
