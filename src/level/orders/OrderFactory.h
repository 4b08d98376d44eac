#pragma once

#include "engine/scene/Manager.h"
#include "foundation/bus/Message.h"

namespace lumen {

/// Hands out the level's orders in their fixed sequence, round and round, with a pause after each group.
class OrderFactory : public Manager<OrderFactory>, public IMessageHandle {
public:
    static constexpr int noOrder = -1;

    bool CanGetOrder() const;
    /// The next product, or `noOrder` when the level lists none.
    int GetOrderData();

    void Handle(const Message& message) override;

private:
    struct Order {
        int productId;
        bool endsGroup;
    };

    void OnEnable() override;
    void OnDisable() override;

    /// When the last group was finished.
    double timeStamp = 0;
    float orderInterval = 0;
    int orderIndex = -1;
    std::vector<Order> orders;
};

}  // namespace lumen
