#pragma once

#include "platform/store/StoreSheet.h"

namespace lumen {

/// The store's purchase control: it sells one product.
class StoreButton : public Component {
public:
    static void Describe(Description& d);

    void OnClickBuy();
    void SetPrice(float dollars);

    std::string productId;
    /// What the product holds, in the player's language; asked each time the store sheet opens.
    std::function<std::string()> describe;
    Event<> onPurchaseComplete;
    Event<> onPurchaseFailed;
    /// Hears of a purchase that completes after this button has been destroyed, in place of the event.
    Callback onLatePurchase;

private:
    Task<> Buy();

    Ref<Text> priceText;
    bool isBuying = false;
};

}  // namespace lumen
