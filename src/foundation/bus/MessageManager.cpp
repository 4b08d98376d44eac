/*
 * Delivers messages to subscribers by type, at once or after a delay. Each subscription is shared
 * between the list and any delivery in progress, and its life tells whether it still counts:
 * removal empties the life, and the next Add for that type erases the entry.
 */
#include "foundation/bus/MessageManager.h"

namespace lumen {

void MessageManager::Add(KyxMessageType type, IMessageHandle* handle, const Life& life) {
    auto& list = subcribers[type];
    // Must come before the search for duplicates: a handle that was removed and subscribes again
    // would otherwise match its own dead entry and be turned away.
    std::erase_if(list, [](const auto& subscription) { return !subscription->life; });
    for (const auto& subscription : list) {
        if (subscription->handle == handle) return;
    }
    list.push_back(std::make_shared<Subscription>(Subscription{handle, life}));
}

void MessageManager::RemoveSubcriber(KyxMessageType type, const IMessageHandle* handle) {
    for (const auto& subscription : subcribers[type]) {
        // Not erased here, since a delivery may be walking a copy of the list; it shares this
        // entry and sees the empty life.
        if (subscription->handle == handle) subscription->life = {};
    }
}

void MessageManager::RemoveFromAll(const IMessageHandle* handle) {
    for (const auto& entry : subcribers) RemoveSubcriber(entry.first, handle);
}

void MessageManager::SendMessage(const Message& message) {
    // Handlers may subscribe and unsubscribe, so the delivery goes by the list as it was.
    const auto list = subcribers[message.type];
    for (auto subscription = list.rbegin(); subscription != list.rend(); ++subscription) {
        if ((*subscription)->life)
            Contain("a message handler", [&] { (*subscription)->handle->Handle(message); });
    }
}

void MessageManager::SendMessageWithDelay(Message message, float delay) {
    StartRoutine(SendLater(std::move(message), delay));
}

// Takes the message by value because the coroutine must still own it after the wait.
Routine MessageManager::SendLater(Message message, float delay) {
    co_await Seconds(delay);
    SendMessage(message);
}

void Unsubscribe(const IMessageHandle* handle) {
    // Without a bus there is nothing to leave, so this does not insist on an instance.
    if (MessageManager* bus = MessageManager::TryInstance()) bus->RemoveFromAll(handle);
}

}  // namespace lumen
