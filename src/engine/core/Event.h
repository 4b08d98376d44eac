#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Contain.h"
#include "engine/core/Ref.h"

namespace lumen {

using Callback = std::function<void()>;

/// Calls its listeners in the order they were added. Each listener belongs to an owner and is dropped
/// with it, so a listener may capture its owner's `this`. An exception ends only the listener it leaves.
template <class... Args>
class Event {
public:
    /// `label` names the listener in the log and to the driver, as "Class.Handler".
    void Add(const Referent& owner, std::function<void(Args...)> call, std::string label = "") {
        std::erase_if(listeners, [](const auto& listener) { return !listener->owner; });
        listeners.push_back(
            std::make_shared<Listener>(Listener{owner.GetLife(), std::move(call), std::move(label)}));
    }

    /// Removes the owner's listeners, even from a call that is under way.
    void Remove(const Referent& owner) {
        for (const auto& listener : listeners) {
            if (listener->owner == owner.GetLife()) listener->owner = {};
        }
    }

    void operator()(Args... args) const {
        for (const auto& listener : std::vector(listeners)) {
            if (!listener->owner) continue;
            Contain(listener->label.empty() ? std::string_view("a listener") : listener->label,
                    [&] { listener->call(args...); });
        }
    }

    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (const auto& listener : listeners) {
            if (listener->owner && !listener->label.empty()) labels.push_back(listener->label);
        }
        return labels;
    }

private:
    struct Listener {
        Life owner;
        std::function<void(Args...)> call;
        std::string label;
    };
    std::vector<std::shared_ptr<Listener>> listeners;
};

}  // namespace lumen
