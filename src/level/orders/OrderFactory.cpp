/*
 * Flattens the level's order groups into one list when the game starts, then deals from it in a
 * circle. Callers ask `CanGetOrder` first, as `GetOrderData` doesn't check the pause.
 */
#include "level/orders/OrderFactory.h"

#include "engine/Engine.h"
#include "foundation/Foundation.h"

namespace lumen {

void OrderFactory::OnEnable() {
    Subscribe(this, KyxMessageType::OnGameStart);
}

void OrderFactory::OnDisable() {
    Unsubscribe(this);
}

void OrderFactory::Handle(const Message&) {
    constexpr float headStart = 10;
    const LevelData& level = LevelDataController::Instance().CurrentLevel();
    orders.clear();
    for (const OrderData& group : level.orders) {
        // Addresses are compared, not values, so an id repeated within a group doesn't end it
        // early.
        for (const int& id : group.orderIds) orders.push_back({id, &id == &group.orderIds.back()});
    }
    orderInterval = level.orderInterval +
                    static_cast<float>(PassHelperController::Instance().CurrentHelp().orderIntervalPlus);
    // With an interval of 15, the first order is due after just over 5 seconds.
    timeStamp = GameTime() - headStart;
}

bool OrderFactory::CanGetOrder() const {
    return orderInterval < GameTime() - timeStamp;
}

int OrderFactory::GetOrderData() {
    if (orders.empty()) return noOrder;
    orderIndex = (orderIndex + 1) % static_cast<int>(orders.size());
    const Order& order = orders[orderIndex];
    if (order.endsGroup) timeStamp = GameTime();
    return order.productId;
}

}  // namespace lumen
