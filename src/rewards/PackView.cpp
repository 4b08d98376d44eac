/*
 * Fills its object with one cell for each item of a pack, showing an icon and an amount. With a
 * packId set, OnCreate finds the pack in the catalogue and shows it. Without one, nothing is
 * listed until Show is called.
 */
#include "rewards/PackView.h"

#include "engine/Engine.h"
#include "engine/content/Resources.h"
#include "foundation/Foundation.h"
#include "lobby/widgets/SmallWidgets.h"

namespace lumen {

std::string AmountText(int item, int amount) {
    // Unlimited hearts are counted in seconds and rounded down: 1800 gives "30m", and 90 gives
    // "1m".
    return item == IdOf(BoostType::UnlimitedHeartTime) ? fmt::format("{}m", amount / 60)
                                                       : fmt::format("x{}", amount);
}

void PackView::Describe(Description& d) {
    Component::Describe(d);
    d.Field("cellPrefab", &PackView::cellPrefab);
    d.Field("itemIcons", &PackView::itemIcons);
    d.Field("packId", &PackView::packId);
}

void PackView::OnCreate() {
    if (!packId.empty()) Show(CataloguePack(packId));
}

void PackView::Show(const Pack& pack) const {
    // Clears the earlier cells first, so that showing another pack replaces the list.
    for (Object* cell : Owner().Children()) cell->Destroy();
    for (size_t i = 0; i < pack.items.size(); ++i) {
        const Sprite& icon = itemIcons.at(IconIndexOf(static_cast<BoostType>(pack.items[i])));
        // Items and amounts run in parallel; at() throws if there are fewer amounts than items.
        cellPrefab.Instantiate(Owner()).SetData(icon, AmountText(pack.items[i], pack.amounts.at(i)));
    }
}

const Pack& CataloguePack(const std::string& packId) {
    const Pack* pack = IAPPackController::Instance().GetPackById(packId);
    if (!pack) throw std::runtime_error("the catalogue has no pack " + packId);
    return *pack;
}

std::vector<Pack> LoadPacks(const std::string& resource) {
    return ParseTable<Packs>(LoadTextResource(resource).value_or("")).packs;
}

}  // namespace lumen
