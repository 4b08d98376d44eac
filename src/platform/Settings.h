#pragma once

#include <map>
#include <set>
#include <string>

namespace lumen {

/// Addresses, ids and keys: content/data/settings.json, with the data folder's settings.json laid over it.
/// docs/settings.md lists them.
class Settings {
public:
    /// Requests to addresses below this one never leave the process.
    static constexpr const char* localServices = "http://services.invalid";

    /// A `servicesUrl` that is not empty is the base of every server's address.
    explicit Settings(std::string servicesUrl);

    /// By its path in the file, as "keys.save". Throws when there is no such setting.
    const std::string& Get(const std::string& name) const;
    /// The same, as content/data/settings.json has it: for a setting whose own value cannot be used.
    const std::string& BuiltIn(const std::string& name) const;
    /// Whether the data folder's file gave the setting a value that is not text (a number, a truth value,
    /// null or a list); `Get` then holds that value as JSON.
    bool IsNotText(const std::string& name) const;
    /// The base address of the server named under "servers", with no slash at its end.
    std::string Address(const std::string& server) const;
    /// Whether any server is on another machine.
    bool NeedsNetwork() const;

private:
    std::map<std::string, std::string> values;
    std::map<std::string, std::string> builtIn;
    std::set<std::string> notText;
    std::string servicesUrl;
};

}  // namespace lumen
