/*
 * Runs one purchase at a time through StoreSheet and reports how it ended, to the button's events
 * or, for a completed one after the button is destroyed, to onLatePurchase.
 */
#include "platform/store/StoreButton.h"

#include "engine/Engine.h"

namespace lumen {

void StoreButton::Describe(Description& d) {
    Component::Describe(d);
    d.Field("productId", &StoreButton::productId);
    d.Field("priceText", &StoreButton::priceText);
    d.Field("onPurchaseComplete", &StoreButton::onPurchaseComplete);
    d.Field("onPurchaseFailed", &StoreButton::onPurchaseFailed);
    d.Handler("OnClickBuy", &StoreButton::OnClickBuy);
}

void StoreButton::SetPrice(float dollars) {
    // 4.5 is shown as "$4.50"; Buy passes this same text on to the sheet.
    priceText->SetText(fmt::format("${:.2f}", dollars));
}

void StoreButton::OnClickBuy() {
    if (!std::exchange(isBuying, true)) Buy();
}

Task<> StoreButton::Buy() {
    const bool isBought =
        co_await StoreSheet::Purchase({productId, priceText->GetText(), describe ? describe() : ""});
    // Cleared before the events, so that a handler can start the next purchase.
    isBuying = false;
    if (IsAlive()) {
        (isBought ? onPurchaseComplete : onPurchaseFailed)();
    } else if (isBought && onLatePurchase) {
        onLatePurchase();
    }
}

}  // namespace lumen
