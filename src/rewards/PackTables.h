#pragma once

#include "foundation/data/Tables.h"

namespace lumen {

/// Throws when the store's catalogue has no such pack.
const Pack& CataloguePack(const std::string& packId);
/// The packs of a text resource.
std::vector<Pack> LoadPacks(const std::string& resource);

}  // namespace lumen
