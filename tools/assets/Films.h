#pragma once

#include "Sheets.h"

namespace assets {

/// Films a script, whose layers are pictures of the sheets, to `films/<name>.mp4`. docs/art.md describes it.
Job Film(const std::string& name, const std::string& script, Sheets& sheets);

}  // namespace assets
