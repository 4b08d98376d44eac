#pragma once

#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/time/DateTime.h"
#include "platform/http/Http.h"

namespace lumen {

/// Small stand-ins for every server that the game talks to, each below a path of its own name. They answer
/// within the process, or over real HTTP in `lumenstay-services`, so they use nothing of the `Application`.
class LocalServices {
public:
    /// A request as a route sees it.
    struct Call {
        /// Empty when there is none.
        std::string Query(const std::string& name) const;
        /// Null when the body is not JSON.
        nlohmann::ordered_json Body() const;

        const HttpRequest& request;
        /// The scheme and host that the caller used, for addresses in a reply.
        std::string origin;
        /// What the route's `*` stands for, decoded.
        std::string rest;
        std::map<std::string, std::string> query;
    };
    using Handler = HttpResponse (*)(LocalServices&, const Call&);

    LocalServices(std::string stateFolder, std::string assetFolder, std::function<DateTime()> utcNow);

    /// A handler that throws has been sent something it cannot use: the answer is 400.
    HttpResponse Handle(const HttpRequest& request);

    /// A path that ends in `*` takes all that start that way.
    void Route(std::string method, std::string path, Handler handler);

    /// The state file NAME.json; without one, content/data/services/NAME.json; without that, `{}`.
    nlohmann::ordered_json Load(const std::string& name) const;
    void Store(const std::string& name, const nlohmann::ordered_json& state) const;
    /// Adds a line to NAME.jsonl, which starts afresh when it has grown long.
    void Journal(const std::string& name, const nlohmann::ordered_json& entry) const;

    /// Tokens are signed, not stored. `purpose` keeps one kind from passing for another.
    std::string IssueToken(const std::string& purpose, const std::string& subject, int lifetimeSeconds);
    /// The subject of a token that is genuine and has not expired.
    std::optional<std::string> CheckToken(const std::string& purpose, const std::string& token);

    DateTime UtcNow() const { return utcNow(); }
    const std::string& AssetFolder() const { return assetFolder; }

    static HttpResponse Reply(const nlohmann::ordered_json& body, int status = 200);
    static HttpResponse Refuse(int status, const std::string& message);

private:
    struct RouteEntry {
        std::string method;
        std::string path;
        Handler handler;
    };

    std::string Sign(const std::string& purpose, const std::string& claim);

    std::string stateFolder;
    std::string assetFolder;
    std::function<DateTime()> utcNow;
    std::vector<RouteEntry> routes;
    std::string signingKey;
};

// The servers, a file each.
void AddAccountRoutes(LocalServices& services);
void AddBundleRoutes(LocalServices& services);
void AddCampaignRoutes(LocalServices& services);
void AddLogServerRoutes(LocalServices& services);
void AddProjectRoutes(LocalServices& services);
void AddZenqRoutes(LocalServices& services);
void AddZenqAdsRoutes(LocalServices& services);
void AddZenqServiceRoutes(LocalServices& services);

}  // namespace lumen
