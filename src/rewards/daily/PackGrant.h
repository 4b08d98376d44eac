#pragma once

#include "engine/scene/Component.h"
#include "foundation/data/Tables.h"

namespace lumen {

struct PackItem {
    BoostType type;
    int amount;
};

/// A pack's items with their amounts multiplied. An item that has no amount is left out.
std::vector<PackItem> ItemsOf(const Pack& pack, int multiplier = 1);

/// What a pack holds, as the player reads it in the current language: "150 gems, Speedy Shoes ×2", two items
/// to a line. Items that the game has no name for, or no amount of, are left out. The texts are worded for
/// amounts above one, as the catalogue's are.
std::string DescribePack(const Pack& pack);
/// The same for a product of the store's catalogue; empty for one that the catalogue lacks.
std::string DescribeProduct(const std::string& productId);

/// Adds a pack to the save and writes it once; `source` is what its gems are logged as coming from.
void GrantPack(const Pack& pack, const std::string& source, int multiplier = 1);

/// A pack that the player has earned and not yet taken. It is granted exactly once: when it is claimed, or
/// else when the active scene goes or the game quits.
class OwedPack : public Component {
public:
    static Ref<OwedPack> Create(Pack pack, std::string source);

    /// Grants it now. This is destroyed with that.
    void Claim();
    /// Gives the pack up ungranted, for handing it to something that will grant it: the reward panel.
    Pack Release();

    int multiplier = 1;

private:
    void OnDestroy() override;
    void OnApplicationQuit() override { Settle(); }
    bool Settle();

    Pack pack;
    std::string source;
    bool isSettled = false;
};

}  // namespace lumen
