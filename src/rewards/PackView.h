#pragma once

#include "engine/content/Template.h"
#include "engine/draw/Sprite.h"

namespace lumen {

struct Pack;
class SetDataImageText;

/// As "x5", and unlimited hearts in whole minutes as "30m".
std::string AmountText(int item, int amount);

/// Lists what a pack holds, as one child for each item.
class PackView : public Component {
public:
    static void Describe(Description& d);
    void Show(const Pack& pack) const;

private:
    void OnCreate() override;

    Template<SetDataImageText> cellPrefab;
    /// By `IconIndexOf`.
    std::vector<Sprite> itemIcons;
    /// Shows that pack of the store's catalogue by itself.
    std::string packId;
};

/// Throws when the store's catalogue has no such pack.
const Pack& CataloguePack(const std::string& packId);
/// The packs of a text resource.
std::vector<Pack> LoadPacks(const std::string& resource);

}  // namespace lumen
