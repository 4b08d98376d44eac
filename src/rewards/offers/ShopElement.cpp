/*
 * Hands over what a store button has sold, and writes a pack's contents into the objects of a
 * cell. On creation a `ShopElement` hooks the `StoreButton` beside it; normal and late purchases
 * both end in `Deliver`, which looks the pack up by product id, grants it and spawns the reward
 * panel. For display, a pack is split into gems, unlimited minutes and other items, and each of
 * those others is matched to an object by name.
 */
#include "rewards/offers/ShopElement.h"

#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "platform/store/StoreButton.h"
#include "rewards/daily/PackGrant.h"
#include "rewards/daily/RewardPanel.h"
#include "services/audio/AudioController.h"

namespace lumen {
namespace {

/// Needs nothing of the button, which may be gone by now. False for a product that the catalogue lacks.
bool Deliver(const std::string& productId, const Template<RewardPanel>& panel, Callback onClose) {
    // An unknown id leaves before any spending is recorded or any item granted, and the false
    // result keeps the purchase sound from playing.
    const Pack* pack = IAPPackController::Instance().GetPackById(productId);
    if (!pack) {
        Log::Error("The bought product {} is not in the catalogue", productId);
        return false;
    }
    const char* total = PlayerClassifyController::TOTAL_IAP_SPENDED;
    Prefs().SetFloat(total, Prefs().GetFloat(total) + pack->price);
    Send(KyxMessageType::OnPurchasedShop);
    GrantPack(*pack, pack->id);
    // `GrantPack` has just given the items, so the panel is opened with `shouldClaim` off.
    RewardPanel::Spawn(panel, *pack, {.onClose = std::move(onClose), .shouldClaim = false});
    return true;
}

}  // namespace

void DisplayItemPurchase::Describe(Description& d) {
    Component::Describe(d);
    d.Field("Items", &DisplayItemPurchase::Items);
    d.Field("txtGem", &DisplayItemPurchase::txtGem);
    d.Shows({"shop_minutes", "shop_hours"});
}

void DisplayItemPurchase::SetUpData(int Gem, int UnlimitedLive,
                                    const std::vector<KeyValuePair>& valuePairs) const {
    // Amounts of zero or less are skipped. Nothing here hides a cell or clears an earlier amount.
    if (Gem > 0) {
        txtGem->SetText(Gem);
        txtGem->Owner().Parent()->SetActive(true);
    }
    if (UnlimitedLive > 0) {
        // Whole hours are shown as hours and the rest as minutes: 120 becomes 2 hours, 90 stays 90
        // minutes.
        const bool inHours = UnlimitedLive % 60 == 0;
        ShowItem("UnlimitedLive", FillIn(Localize(inHours ? "shop_hours" : "shop_minutes"),
                                         {std::to_string(inHours ? UnlimitedLive / 60 : UnlimitedLive)}));
    }
    for (const KeyValuePair& pair : valuePairs) ShowItem(pair.Key, "x" + pair.Value);
}

void DisplayItemPurchase::ShowPack(const Pack& pack) const {
    int gems = 0;
    int minutes = 0;
    std::vector<KeyValuePair> others;
    for (const auto [type, amount] : ItemsOf(pack)) {
        if (type == BoostType::Gem) {
            gems = amount;
        } else if (type == BoostType::UnlimitedHeartTime) {
            // The pack holds seconds and `SetUpData` takes minutes: 5400 becomes 90. Anything
            // under 60 seconds becomes 0 and is not shown.
            minutes = amount / 60;
        } else {
            // The id, written as text, is the name that `ShowItem` looks for in `Items`.
            others.push_back({std::to_string(IdOf(type)), std::to_string(amount)});
        }
    }
    SetUpData(gems, minutes, others);
}

Object* DisplayItemPurchase::GetItems(const std::string& name) const {
    const auto found =
        std::ranges::find_if(Items, [&](const Ref<Object>& item) { return item->name == name; });
    return found == Items.end() ? nullptr : found->Get();
}

void DisplayItemPurchase::ShowItem(const std::string& name, const std::string& amount) const {
    Object* item = GetItems(name);
    // An item for which the cell has no object is left out silently.
    if (!item) return;
    item->SetActive(true);
    item->Child(0).Get<Text>().SetText(amount);
}

void ShopElement::Describe(Description& d) {
    Component::Describe(d);
    d.Field("rewardPanelPrefab", &ShopElement::rewardPanelPrefab);
    d.Optional("display", &ShopElement::display);
    d.Field("purchaseClip", &ShopElement::purchaseClip);
    d.Shows({"pack_gems", "pack_coins", "pack_stars", "pack_hearts", "pack_boost", "pack_unlimited_hours",
             "pack_unlimited_minutes", "pack_separator"});
}

void ShopElement::OnCreate() {
    StoreButton& store = Owner().Get<StoreButton>();
    store.onPurchaseComplete.Add(*this, [this, &store] { OnCompletePurchase(store.productId); });
    // Copies the id and the prefab instead of capturing `this`, so a late purchase can be
    // delivered after the element is gone. It has no callback to run.
    store.onLatePurchase = [id = store.productId, panel = rewardPanelPrefab] { Deliver(id, panel, {}); };
    store.describe = [id = store.productId] { return DescribeProduct(id); };
    if (const Pack* pack = IAPPackController::Instance().GetPackById(store.productId)) {
        store.SetPrice(pack->price);
        if (display) display->ShowPack(*pack);
    }
}

void ShopElement::OnCompletePurchase(const std::string& productId) const {
    // `callBack` is read at the time of purchase, so it may be set after creation. It is copied,
    // and so serves the next purchase too.
    if (Deliver(productId, rewardPanelPrefab, callBack)) PlaySfx(purchaseClip);
}

}  // namespace lumen
