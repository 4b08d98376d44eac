#include "rewards/daily/PackGrant.h"

#include "engine/Engine.h"
#include "foundation/Foundation.h"

namespace lumen {

std::vector<PackItem> ItemsOf(const Pack& pack, int multiplier) {
    std::vector<PackItem> items;
    for (size_t i = 0; i < std::min(pack.items.size(), pack.amounts.size()); ++i)
        items.push_back({BoostType{pack.items[i]}, Utils::ToInt(1.0 * pack.amounts[i] * multiplier)});
    return items;
}

void GrantPack(const Pack& pack, const std::string& source, int multiplier) {
    DataController& save = DataController::Instance();
    for (const auto [type, amount] : ItemsOf(pack, multiplier)) {
        // The time is counted down from its stamp, so an old stamp would use the new time up at once.
        if (type == BoostType::UnlimitedHeartTime && save.UnlimitedHeartDuration() <= 0)
            save.Data().unlimitedHeartTimeStamp = Utils::UtcStamp();
        save.AddCollectible(type, amount);
        if (type == BoostType::Star) save.AddSpendStar(Utils::ToInt(-1.0 * amount));
        if (type == BoostType::Gem) FirebaseServiceController::LogGemEarn(source, amount);
    }
    save.SaveData();
}

Ref<OwedPack> OwedPack::Create(Pack pack, std::string source) {
    OwedPack& owed = Use<World>().ActiveScene().AddChild("OwedPack").Add<OwedPack>();
    owed.pack = std::move(pack);
    owed.source = std::move(source);
    return owed;
}

void OwedPack::Claim() {
    Settle();
    Owner().Destroy();
}

Pack OwedPack::Release() {
    Owner().Destroy();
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
