#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"

namespace lumen {

/// A comment gives the payload of the types that have one.
enum class KyxMessageType {
    OnGameStart,  ///< The level's conditions.
    OnGameEnd,    ///< 1 for a win, 0 for a loss.
    OnWinGame,
    OnLoseGame,
    OnDataChange,
    OnCustomerBecameFirst,  ///< The guest's position.
    OnCustomerStopWaiting,
    OnGamePlay,
    OnGamePause,
    OnCustomerOrder,     ///< A list holding the product's id.
    OnCustomerCheckout,  ///< The guest's position.
    OnCustomerCheckin,   ///< The guest's position.
    OnCollectibleSpend,  ///< The collectible's id, then the amount.
    OnWatchAds,          ///< The placement's name.
    OnUpgrade,
    OnShareScreenShot,
    OnBuyFurniture,
    OnRelaxProgressChange,
    OnAddStar,  ///< 1 for a win, 0 for a loss.
    OnItemServed,
    OnSceneLoaded,  ///< The name of the scene whose load has started.
    OnRoomLoaded,
    OnCloseNoCoinPanel,
    OnOpenShop,
    OnPurchasedShop,
    OnCloseShop,
    OnClickCustomer,
    OnCustomerCheckinFirst,
    OnHideBottomRight,
    OnShowBottomRight,
    OnClickNotepad,
    OnLoadingCompleted
};

constexpr auto EnumNames(KyxMessageType) {
    return "OnGameStart OnGameEnd OnWinGame OnLoseGame OnDataChange OnCustomerBecameFirst "
           "OnCustomerStopWaiting "
           "OnGamePlay OnGamePause OnCustomerOrder OnCustomerCheckout OnCustomerCheckin OnCollectibleSpend "
           "OnWatchAds OnUpgrade OnShareScreenShot OnBuyFurniture OnRelaxProgressChange OnAddStar "
           "OnItemServed "
           "OnSceneLoaded OnRoomLoaded OnCloseNoCoinPanel OnOpenShop OnPurchasedShop OnCloseShop "
           "OnClickCustomer OnCustomerCheckinFirst OnHideBottomRight OnShowBottomRight OnClickNotepad "
           "OnLoadingCompleted";
}

struct Message {
    using Datum = std::variant<int, std::vector<int>, Vec3, std::string>;

    /// Throws when the payload holds no such thing there.
    template <class T>
    const T& Get(size_t index = 0) const {
        return std::get<T>(data.at(index));
    }

    KyxMessageType type;
    std::vector<Datum> data = {};
};

class IMessageHandle {
public:
    virtual void Handle(const Message& message) = 0;

protected:
    ~IMessageHandle() = default;
};

}  // namespace lumen
