/*
 * Opens a shared library and looks up its functions, logging what is lost when either fails.
 */
#include "engine/system/LateLibrary.h"

#include <dlfcn.h>

#include "engine/core/Log.h"

namespace lumen {

LateLibrary::LateLibrary(const std::string& file, std::string loss)
    : handle(dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)), file(file), loss(std::move(loss)) {
    // The parameter `loss` has been moved from, so the member is read.
    if (!handle) Log::Warning("{}, as {} is missing", this->loss, file);
}

void* LateLibrary::Symbol(const char* name) const {
    void* found = handle ? dlsym(handle, name) : nullptr;
    if (!found) Log::Warning("{}, as {} has no {}", loss, file, name);
    return found;
}

}  // namespace lumen
