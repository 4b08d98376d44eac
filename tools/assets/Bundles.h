#pragma once

#include "Job.h"

namespace assets {

/// Moves the outputs that the manifest (content/bundles.yaml) gives to a bundle out of the game's sight, and
/// adds the jobs that make each bundle's zip and the catalogue of them all.
void PackBundles(std::vector<Job>& jobs, const std::string& manifest, const fs::path& bakedFolder);

}  // namespace assets
