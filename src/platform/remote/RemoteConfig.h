#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/time/Task.h"

namespace lumen {

/// Parameters that a server can change. Fetched values count only once activated, and then survive a restart.
class RemoteConfig {
public:
    using Entries = std::map<std::string, std::string>;

    RemoteConfig();

    /// Why the settings do not let the remote services be used; empty when they do.
    static std::string CheckDependencies();

    /// The result is why it failed, or empty.
    Task<std::string> Fetch();
    void Activate();

    /// Empty, and false, for a parameter that is not there.
    std::string GetString(const std::string& name) const;
    bool GetBool(const std::string& name) const;

private:
    Entries active;
    std::optional<Entries> fetched;
};

}  // namespace lumen
