/*
 * Holds the throw that `Ref` makes when a dead handle is dereferenced.
 */
#include "engine/core/Ref.h"

#include <stdexcept>

namespace lumen {

void ThrowDeadReference() {
    throw std::logic_error("used a reference that is empty or whose target was destroyed");
}

}  // namespace lumen
