/*
 * Pairs a pack's lists of items and amounts, words the pairs for the player and adds them to the
 * save. ItemsOf feeds both the wording and the granting. GrantPack does not guard against a second
 * call; OwedPack does that with isSettled, so claiming, quitting and losing the scene may all try
 * to grant, and the first one wins.
 */
#include "rewards/daily/PackGrant.h"

#include "engine/Engine.h"
#include "foundation/Foundation.h"

namespace lumen {
namespace {

constexpr int secondsPerMinute = 60;
constexpr int secondsPerHour = 3600;

/// Empty for an item that has no name.
std::string DescribeItem(BoostType type, int amount) {
    const std::string count = std::to_string(amount);
    switch (type) {
        case BoostType::Gem: return FillIn(Localize("pack_gems"), {count});
        case BoostType::Coin: return FillIn(Localize("pack_coins"), {count});
        case BoostType::Star: return FillIn(Localize("pack_stars"), {count});
        case BoostType::Heart: return FillIn(Localize("pack_hearts"), {count});
        case BoostType::UnlimitedHeartTime:
            // The amount is in seconds. 7200 reads as 2 hours, while 5400 is no whole number of
            // hours and reads as 90 minutes. A started minute counts as a full one: 90 seconds
            // give (90 + 59) / 60 = 2.
            if (amount % secondsPerHour == 0)
                return FillIn(Localize("pack_unlimited_hours"), {std::to_string(amount / secondsPerHour)});
            return FillIn(Localize("pack_unlimited_minutes"),
                          {std::to_string((amount + secondsPerMinute - 1) / secondsPerMinute)});
        default: break;
    }
    const std::string name = "boost_name_" + std::to_string(IdOf(type));
    return Use<Localization>().HasKey(name) ? FillIn(Localize("pack_boost"), {count, Localize(name)}) : "";
}

}  // namespace

std::vector<PackItem> ItemsOf(const Pack& pack, int multiplier) {
    std::vector<PackItem> items;
    // The shorter list sets the length. Amounts of zero are kept, and callers that mind them must
    // skip them.
    for (size_t i = 0; i < std::min(pack.items.size(), pack.amounts.size()); ++i)
        items.push_back({BoostType{pack.items[i]}, Utils::ToInt(1.0 * pack.amounts[i] * multiplier)});
    return items;
}

std::string DescribePack(const Pack& pack) {
    // Two to a line, so that wrapping never splits an item.
    constexpr int itemsPerLine = 2;
    const std::string separator = Localize("pack_separator");
    std::string text;
    int count = 0;
    for (const auto [type, amount] : ItemsOf(pack)) {
        if (amount <= 0) continue;
        const std::string item = DescribeItem(type, amount);
        if (item.empty()) continue;
        // Of three items, the second follows a plain separator and the third a trimmed one with a
        // line break. Skipped items are not counted, so they leave no gap.
        if (count > 0) text += count % itemsPerLine == 0 ? std::string(Trim(separator)) + "\n" : separator;
        text += item;
        ++count;
    }
    return text;
}

std::string DescribeProduct(const std::string& productId) {
    const Pack* pack = IAPPackController::Instance().GetPackById(productId);
    return pack ? DescribePack(*pack) : "";
}

void GrantPack(const Pack& pack, const std::string& source, int multiplier) {
    DataController& save = DataController::Instance();
    for (const auto [type, amount] : ItemsOf(pack, multiplier)) {
        // The time is counted down from its stamp, so an old stamp would use the new time up at once.
        if (type == BoostType::UnlimitedHeartTime && save.UnlimitedHeartDuration() <= 0)
            save.Data().unlimitedHeartTimeStamp = Utils::UtcStamp();
        save.AddCollectibleUnsaved(type, amount);
        if (type == BoostType::Star) save.AddSpendStar(Utils::ToInt(-1.0 * amount));
        if (type == BoostType::Gem) FirebaseServiceController::LogGemEarn(source, amount);
    }
    // Once for the whole pack: every write is flushed to disk.
    save.SaveData();
}

Ref<OwedPack> OwedPack::Create(Pack pack, std::string source) {
    // It hangs on the scene and not on the caller, so it can outlive a caller that goes first.
    OwedPack& owed = Use<World>().ActiveScene().AddChild("OwedPack").Add<OwedPack>();
    owed.pack = std::move(pack);
    owed.source = std::move(source);
    return owed;
}

void OwedPack::Claim() {
    // Settling first leaves OnDestroy nothing to grant, so it sends no OnDataChange; the caller
    // has to.
    Settle();
    Owner().Destroy();
}

Pack OwedPack::Release() {
    Owner().Destroy();
    // The flag keeps the OnDestroy that follows from granting the pack, so OnDestroy must not run
    // before this line. A pack that was settled earlier comes back empty.
    return std::exchange(isSettled, true) ? Pack() : pack;
}

void OwedPack::OnDestroy() {
    if (Settle()) Send(KyxMessageType::OnDataChange);
}

bool OwedPack::Settle() {
    if (std::exchange(isSettled, true)) return false;
    GrantPack(pack, source, multiplier);
    return true;
}

}  // namespace lumen
