#pragma once

#include "engine/content/Template.h"
#include "engine/media/Sound.h"
#include "foundation/util/KeyValuePair.h"

namespace lumen {

class RewardPanel;
class Text;
struct Pack;

/// Writes a pack's amounts into a cell of the shop or of an offer.
class DisplayItemPurchase : public Component {
public:
    static void Describe(Description& d);

    /// `UnlimitedLive` is in minutes; each pair's key names an object of `Items`.
    void SetUpData(int Gem, int UnlimitedLive, const std::vector<KeyValuePair>& valuePairs) const;
    /// The same for a whole pack, whose other items go by their ids.
    void ShowPack(const Pack& pack) const;
    Object* GetItems(const std::string& name) const;

private:
    void ShowItem(const std::string& name, const std::string& amount) const;

    /// The first child of each is its text.
    std::vector<Ref<Object>> Items;
    Ref<Text> txtGem;
};

/// Grants the pack that the `StoreButton` beside it has sold, and shows it.
class ShopElement : public Component {
public:
    static void Describe(Description& d);

    void OnCompletePurchase(const std::string& productId) const;

    /// Runs when the player leaves the reward panel.
    Callback callBack;

private:
    void OnCreate() override;

    Template<RewardPanel> rewardPanelPrefab;
    /// Is filled with what the pack holds.
    Ref<DisplayItemPurchase> display;
    Sound purchaseClip;
};

}  // namespace lumen
