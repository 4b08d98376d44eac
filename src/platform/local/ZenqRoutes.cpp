// The Zenq servers for configuration, login, events and session time, and the country look-up.

#include "platform/local/ZenqRoutes.h"

#include "engine/core/Strings.h"
#include "platform/Crypto.h"
#include "platform/Json.h"
#include "platform/MessagePack.h"

namespace lumen {
namespace {

using Call = LocalServices::Call;

// Login signs with this and ZenqUserOf checks with it; if the two differed, no login would be
// accepted.
constexpr const char* tokenPurpose = "zenq";
constexpr int tokenLifetime = 30 * DateTime::secondsPerDay;
// Hexadecimal digits, so an id keeps 96 bits of the hash.
constexpr size_t userIdLength = 24;
constexpr size_t loginEntries = 18;
constexpr size_t mostEventsPerPost = 200'000;
/// The code that ISO 3166 leaves for an unknown country.
constexpr const char* unknownCountry = "ZZ";

HttpResponse Configuration(LocalServices& services, const Call& call) {
    // The id must be present, but the configuration is the same for each application.
    if (call.Query("appId").empty()) return RefuseZenq(400, "An application id is needed");
    return LocalServices::Reply(services.Load("zenq_config"));
}

HttpResponse Login(LocalServices& services, const Call& call) {
    // The message is read by position, the application first and then the device. One that does
    // not unpack to two texts throws and ends as 400.
    const auto [appId, deviceId] =
        UnpackMessage(call.request.body, loginEntries)->as<std::tuple<std::string, std::string>>();
    if (appId.empty() || deviceId.empty()) return RefuseZenq(400, "An application and a device are needed");

    const int64_t now = services.UtcNow().Ticks();
    // Derived from the pair, so the same device gets the same user at each login without a
    // look-up. The newline keeps "ab" with "c" apart from "a" with "bc".
    const std::string user = Sha256Hex(appId + "\n" + deviceId).substr(0, userIdLength);
    Json createdAt = services.Load("zenq_users");
    // Has to be asked before the insertion below, after which it would be false for a new user as
    // well.
    const bool isNew = !createdAt.contains(user);
    if (isNew) {
        createdAt[user] = now;
        services.Store("zenq_users", createdAt);
    }

    const Json own = services.Load("zenq_login");
    msgpack::sbuffer reply;
    // The tuple is packed as an array, so the client knows the values by place alone: moving,
    // adding or dropping one shifts the meaning of those after it. For a new user the last value,
    // the time of creation, equals the second, the time now.
    msgpack::pack(
        reply, std::tuple(services.IssueToken(tokenPurpose, user, tokenLifetime), now, user,
                          JsonMember<int>(own, "logBatchSize"), JsonMember<int>(own, "delayTimeSendScore"),
                          JsonMember<int>(own, "delaySendTimePlay"), JsonMember<bool>(own, "isTest"), isNew,
                          JsonMember<bool>(own, "allowTracking"), createdAt[user].get<int64_t>()));
    // The length is passed because packed data may contain zero bytes.
    return {200, std::string(reply.data(), reply.size()), "application/x-msgpack"};
}

HttpResponse LogEvents(LocalServices& services, const Call& call, const std::string& user) {
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    // The whole page is unpacked before the first entry is written, so a malformed page leaves no
    // trace in the journal.
    const auto page = UnpackMessage(call.request.body, mostEventsPerPost)
                          ->as<std::vector<std::pair<std::string, Parameters>>>();
    for (const auto& [event, parameters] : page) {
        Json entry = {{"user", user}, {"event", event}};
        // An event without parameters gets no "parameters" member; of a repeated name, the last
        // value stays.
        for (const auto& [name, value] : parameters) entry["parameters"][name] = value;
        services.Journal("zenq_events", entry);
    }
    return LocalServices::Reply(1);
}

HttpResponse LogSessionTime(LocalServices& services, const Call& call, const std::string& user) {
    // The duration must be a whole number, or the call ends as 400. The flag is compared exactly:
    // "true" in lower case counts as false.
    services.Journal("zenq_sessions", {{"user", user},
                                       {"duration", ParseInt(call.Query("duration")).value()},
                                       {"isFirst", call.Query("isFirstSessionTime") == "True"}});
    return LocalServices::Reply(1);
}

}  // namespace

void RouteZenq(LocalServices& services, const std::string& method, const std::string& server,
               const std::string& path, LocalServices::Handler handler) {
    // "zenqAds" with "/api/ads/load" gives "/zenqAds/api/ads/load" and "/zenqDev/api/ads/load".
    // The second drops the server's name, so two servers that share a method and path would
    // collide there, and the one added first would answer.
    services.Route(method, "/" + server + path, handler);
    services.Route(method, "/zenqDev" + path, handler);
}

std::optional<std::string> ZenqUserOf(LocalServices& services, const Call& call) {
    constexpr std::string_view scheme = "Bearer ";
    const std::string header = call.request.Header("Authorization");
    // Case and the single space count. The token after them must have been issued with the same
    // purpose.
    if (!header.starts_with(scheme)) return {};
    return services.CheckToken(tokenPurpose, header.substr(scheme.size()));
}

HttpResponse RefuseZenq(int status, const std::string& message) {
    return LocalServices::Reply({{"Message", message}}, status);
}

void AddZenqRoutes(LocalServices& services) {
    // This route and the next are added directly, so they have no twin below "/zenqDev".
    services.Route("GET", "/zenqConfig/api/config", Configuration);
    services.Route("GET", "/geolocation/json", [](LocalServices&, const Call&) {
        return LocalServices::Reply({{"country", unknownCountry}});
    });
    RouteZenq(services, "POST", "zenqLogin", "/api/auth/sdk/login", Login);
    RouteZenq(services, "POST", "zenqEvents", "/api/analytic/log/event/batch", ForZenqUser<LogEvents>);
    RouteZenq(services, "GET", "zenqSessionTime", "/api/analytic/log/sessiontime",
              ForZenqUser<LogSessionTime>);
}

}  // namespace lumen
