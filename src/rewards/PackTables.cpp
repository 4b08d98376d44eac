/*
 * Looks up packs in the store's catalogue or parses them from a text resource.
 */
#include "rewards/PackTables.h"

#include "engine/content/Resources.h"
#include "foundation/data/SmallTables.h"

namespace lumen {

const Pack& CataloguePack(const std::string& packId) {
    const Pack* pack = IAPPackController::Instance().GetPackById(packId);
    // A missing pack becomes an exception, so the caller gets a reference and needs no null check.
    if (!pack) throw std::runtime_error("the catalogue has no pack " + packId);
    return *pack;
}

std::vector<Pack> LoadPacks(const std::string& resource) {
    return ParseTable<Packs>(LoadTextResource(resource).value_or("")).packs;
}

}  // namespace lumen
