/*
 * Keeps a set of named text parameters that come from a server, with a copy on disk. The
 * constructor loads the copy into active, which the getters read. Fetch puts a reply's values in
 * fetched and leaves active alone; Activate moves them over and rewrites the file, so values do
 * not change under a caller until then.
 */
#include "platform/remote/RemoteConfig.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/Application.h"
#include "engine/core/Strings.h"
#include "engine/system/DataFolder.h"
#include "engine/system/Files.h"
#include "platform/Device.h"
#include "platform/FileNames.h"
#include "platform/Json.h"
#include "platform/Settings.h"
#include "platform/http/HttpClient.h"
#include "platform/http/Url.h"

namespace lumen {
namespace {

constexpr const char* fileName = OwnFile::remoteConfig;

/// Every parameter is text. One that a server sends as a number or an object is kept as its JSON, so that one
/// odd value cannot cost the others.
RemoteConfig::Entries ReadEntries(const Json& holder) {
    RemoteConfig::Entries entries;
    // A missing or unparsable file comes in as null, where find gives end(), so the result is
    // empty.
    const auto found = holder.find("entries");
    if (found == holder.end() || !found->is_object()) return entries;
    for (const auto& [name, value] : found->items())
        entries[name] = value.is_string() ? value.get<std::string>() : DumpJson(value);
    return entries;
}

}  // namespace

RemoteConfig::RemoteConfig()
    : active(ReadEntries(ParseJsonOrNull(ReadFile(DataPath(fileName)).value_or("")))) {}

// Looks at the settings only and sends nothing; the project id is tested before the address.
std::string RemoteConfig::CheckDependencies() {
    const Settings& settings = Use<Settings>();
    if (settings.Get("project.id").empty()) return "no project id is set";
    return Url::Parse(settings.Address("remoteConfig"))
               ? ""
               : "the remote configuration's address is not http or https";
}

Task<std::string> RemoteConfig::Fetch() {
    const Settings& settings = Use<Settings>();
    const Device& device = Use<Device>();
    const std::string url =
        fmt::format("{}/v1/projects/{}/namespaces/firebase:fetch?key={}", settings.Address("remoteConfig"),
                    PercentEncode(settings.Get("project.id")), PercentEncode(settings.Get("project.apiKey")));
    const Json body = {{"appInstanceId", device.id},
                       {"appId", settings.Get("project.appId")},
                       {"appVersion", device.appVersion}};
    // The project's key is a credential, as it is at sign-in.
    HttpRequest request = HttpRequest::PostJson(url, DumpJson(body));
    request.carriesCredential = true;
    const HttpResponse response = co_await Use<HttpClient>().Send(std::move(request));
    if (!response.IsOk()) co_return response.Error();

    const Json reply = ParseJsonOrNull(response.body);
    if (!reply.contains("entries") && !reply.contains("state")) co_return "the reply holds no configuration";
    // NO_CHANGE keeps whatever an earlier fetch left waiting. With another state and no entries,
    // fetched becomes an empty set, and activating it removes every parameter.
    if (JsonMember<std::string>(reply, "state") != "NO_CHANGE") fetched = ReadEntries(reply);
    co_return "";
}

void RemoteConfig::Activate() {
    if (!fetched || *fetched == active) return;
    active = *std::exchange(fetched, {});
    // Uses the same "entries" wrapper as the server's reply, so that ReadEntries can read both.
    ReplaceFile(DataPath(fileName), DumpJson({{"entries", active}}));
}

std::string RemoteConfig::GetString(const std::string& name) const {
    const auto found = active.find(name);
    return found == active.end() ? "" : found->second;
}

bool RemoteConfig::GetBool(const std::string& name) const {
    constexpr std::string_view truths[] = {"1", "true", "t", "yes", "y", "on"};
    // Compares the whole text without regard to case: "Yes" is true, "2" is not. A JSON true was
    // stored as "true" and counts as well.
    return std::ranges::count(truths, ToLower(GetString(name))) > 0;
}

}  // namespace lumen
