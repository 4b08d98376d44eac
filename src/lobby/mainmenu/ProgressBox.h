#pragma once

#include "foundation/data/Tables.h"

namespace lumen {

/// The prize for every fifth passed level; every tenth brings a grand one.
struct ProgressBox {
    static ProgressBox Draw(int passedLevels);

    Pack pack;
    /// The reward panel's chest.
    int skin = 1;
};

}  // namespace lumen
