/*
 * Loads the built-in settings, lays the player's own file over them and answers look-ups from the
 * result. Both files are flattened into maps from dotted names to text, so laying one over the
 * other replaces single values and leaves their neighbours alone. `Address` adds the choice
 * between a server's own address and a common base, and `NeedsNetwork` goes through `Address` so
 * that it judges the addresses really used.
 */
#include "platform/Settings.h"

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/system/DataFolder.h"
#include "engine/system/Files.h"
#include "platform/FileNames.h"
#include "platform/Json.h"
#include "platform/http/Url.h"

namespace lumen {
namespace {

using Values = std::map<std::string, std::string>;

constexpr std::string_view serverPrefix = "servers.";

/// Gathers the names of the values that are not text in `notText`.
void Flatten(const Json& group, const std::string& prefix, Values& values, std::set<std::string>& notText) {
    for (const auto& [name, value] : group.get_ref<const Json::object_t&>()) {
        if (value.is_object()) {
            // The group's name becomes part of the prefix: {"keys": {"save": "x"}} gives
            // "keys.save" the value "x". An empty group leaves no entry.
            Flatten(value, prefix + name + ".", values, notText);
        } else if (value.is_string()) {
            values[prefix + name] = value.get<std::string>();
        } else {
            // The number 5 is stored as "5", just as the text "5" would be; only `notText` tells
            // them apart.
            values[prefix + name] = DumpJson(value);
            notText.insert(prefix + name);
        }
    }
}

std::string WithoutLastSlash(std::string address) {
    if (address.ends_with('/')) address.pop_back();
    return address;
}

const std::string& Find(const Values& values, const std::string& name) {
    const auto found = values.find(name);
    if (found == values.end()) throw std::logic_error("there is no setting " + name);
    return found->second;
}

}  // namespace

Settings::Settings(std::string servicesUrl) : servicesUrl(WithoutLastSlash(std::move(servicesUrl))) {
    std::set<std::string> builtInNotText;
    // The built-in settings are required: a missing resource or malformed JSON throws here. Their
    // names of values that are not text are dropped, because `IsNotText` answers for the data
    // folder's file alone.
    Flatten(ParseJson(LoadTextResource("settings").value()), "", builtIn, builtInNotText);
    values = builtIn;

    const std::string path = DataPath(OwnFile::settings);
    if (!FileExists(path)) return;
    // A file that cannot be read or parsed becomes null here, and so is set aside like a list or a
    // bare number; the built-in values then stand alone.
    const Json own = ParseJsonOrNull(ReadFile(path).value_or(""));
    if (!own.is_object()) {
        SetFileAside(path);
        return;
    }
    Values changes;
    Flatten(own, "", changes, notText);
    for (const auto& [name, value] : changes) {
        if (!values.contains(name)) Log::Warning("{} holds the unknown setting \"{}\"", path, name);
        // An unknown name is stored all the same, so `Get` finds it while `BuiltIn` throws for it.
        values[name] = value;
    }
}

const std::string& Settings::Get(const std::string& name) const {
    return Find(values, name);
}

const std::string& Settings::BuiltIn(const std::string& name) const {
    return Find(builtIn, name);
}

bool Settings::IsNotText(const std::string& name) const {
    return notText.contains(name);
}

std::string Settings::Address(const std::string& server) const {
    // Looked up even when `servicesUrl` will decide, so an unknown server throws either way.
    const std::string& own = Get(std::string(serverPrefix) + server);
    if (servicesUrl.empty() && !own.empty()) return WithoutLastSlash(own);
    // With a `servicesUrl` of "BASE/", the constructor keeps "BASE" and the server "ads" is found
    // at "BASE/ads", whatever its own setting says.
    return (servicesUrl.empty() ? localServices : servicesUrl) + "/" + server;
}

bool Settings::NeedsNetwork() const {
    for (const auto& [name, value] : values) {
        if (!name.starts_with(serverPrefix)) continue;
        const auto url = Url::Parse(Address(name.substr(serverPrefix.size())));
        // An address that does not parse is passed over and does not count as needing the network.
        if (url && !url->IsOnThisMachine()) return true;
    }
    return false;
}

}  // namespace lumen
