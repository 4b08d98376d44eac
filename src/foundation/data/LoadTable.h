#pragma once

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "foundation/data/Tables.h"

namespace lumen {

/// Reads the text that the remote configuration chose; when that cannot be used, the built-in resource.
template <class Table>
Table LoadTable(const std::string& chosenText, const std::string& resource) {
    try {
        return ParseTable<Table>(chosenText);
    } catch (const std::exception& error) {
        Log::Error("Could not read the table \"{}\" ({}); using the built-in one", resource, error.what());
        return ParseTable<Table>(LoadTextResource(resource).value_or(""));
    }
}

}  // namespace lumen
