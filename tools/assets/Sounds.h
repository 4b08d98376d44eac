#pragma once

#include "Job.h"

namespace assets {

/// Renders an ABC tune to `audio/<name>.ogg`. docs/art.md describes tunes and recipes.
Job Tune(const std::string& name, const std::string& abc);

/// Synthesises each effect of a recipe file to `audio/<name>/<effect>.ogg`.
std::vector<Job> Effects(const std::string& name, const std::string& recipes);

}  // namespace assets
