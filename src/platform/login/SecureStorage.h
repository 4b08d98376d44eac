#pragma once

#include <map>
#include <optional>
#include <string>

namespace lumen {

/// The machine's store of credentials, reached through the desktop's secret service, where each data folder
/// is a device of its own. Without a secret service the credentials are held in memory, for as long as the
/// process runs, and never written to a file.
class SecureStorage {
public:
    SecureStorage();

    std::optional<std::string> Get(const std::string& name);
    void Set(const std::string& name, const std::string& value);
    void Remove(const std::string& name);

    /// False once the secret service has failed, or when there is none.
    bool IsKeptByTheMachine() const { return hasService; }

private:
    /// The run's share of the memory that stands in for a missing service.
    std::map<std::string, std::string>& Memory() const;
    void Fail(const char* what, void* error);

    std::string deviceId;
    bool hasService = false;
};

}  // namespace lumen
