/*
 * Matches a request against a table of routes and runs the handler of the first that fits, turning
 * an exception into a refusal. The constructor fills the table, so an instance can answer at once.
 * Handlers keep their state in JSON files through Load and Store, append to journals, and use
 * signed tokens to recognise a user. The signing key is read or made when the first signature is
 * needed and then stays in memory.
 */
#include "platform/local/LocalServices.h"

#include <filesystem>
#include <fstream>

#include <fmt/core.h>

#include "engine/core/Strings.h"
#include "engine/system/Files.h"
#include "platform/Crypto.h"
#include "platform/Json.h"
#include "platform/http/Url.h"

namespace lumen {
namespace {

constexpr uintmax_t longestJournal = 4 << 20;
constexpr size_t signingKeyBytes = 32;

}  // namespace

std::string LocalServices::Call::Query(const std::string& name) const {
    const auto found = query.find(name);
    return found == query.end() ? "" : found->second;
}

Json LocalServices::Call::Body() const {
    return ParseJsonOrNull(request.body);
}

LocalServices::LocalServices(std::string stateFolder, std::string assetFolder,
                             std::function<DateTime()> utcNow)
    : stateFolder(std::move(stateFolder)), assetFolder(std::move(assetFolder)), utcNow(std::move(utcNow)) {
    AddAccountRoutes(*this);
    AddBundleRoutes(*this);
    AddCampaignRoutes(*this);
    AddLogServerRoutes(*this);
    AddProjectRoutes(*this);
    AddZenqRoutes(*this);
    AddZenqAdsRoutes(*this);
    AddZenqServiceRoutes(*this);
}

void LocalServices::Route(std::string method, std::string path, Handler handler) {
    routes.push_back({std::move(method), std::move(path), handler});
}

HttpResponse LocalServices::Handle(const HttpRequest& request) {
    const auto url = Url::Parse(request.url);
    if (!url) return Refuse(400, "Malformed address");
    // Everything before the first slash after "//"; without such a slash, the whole address.
    const std::string origin = request.url.substr(0, request.url.find('/', request.url.find("//") + 2));
    for (const RouteEntry& route : routes) {
        const bool isOpenEnded = route.path.ends_with('*');
        const std::string start = route.path.substr(0, route.path.size() - isOpenEnded);
        if (route.method != request.method ||
            !(isOpenEnded ? url->path.starts_with(start) : url->path == start))
            continue;
        try {
            // Decoded after the match, so routes are compared with the path as it was sent. For an
            // exact route the rest is empty.
            return route.handler(*this, {request, origin, PercentDecode(url->path.substr(start.size())),
                                         DecodeQuery(url->query)});
        } catch (const std::exception&) {
            return Refuse(400, "Bad request");
        }
    }
    return Refuse(404, "Not found");
}

Json LocalServices::Load(const std::string& name) const {
    for (const std::string& folder : {stateFolder, assetFolder + "/data/services"}) {
        Json state = ParseJsonOrNull(ReadFile(fmt::format("{}/{}.json", folder, name)).value_or(""));
        // A file that is absent or holds no object falls through to the shipped one. The two are
        // not merged: once Store has written a name, its shipped file is no longer consulted.
        if (state.is_object()) return state;
    }
    return Json::object();
}

void LocalServices::Store(const std::string& name, const Json& state) const {
    if (!ReplaceFile(stateFolder + "/" + name + ".json", DumpJson(state)))
        throw std::runtime_error("cannot store " + name);
}

void LocalServices::Journal(const std::string& name, const Json& entry) const {
    const std::string path = stateFolder + "/" + name + ".jsonl";
    std::error_code error;
    std::filesystem::create_directories(stateFolder, error);
    // On failure file_size returns the largest uintmax_t, which passes the comparison; the error
    // test after it keeps a journal that does not exist yet from being renamed. A rename replaces
    // the previous ".old", so one older journal is kept.
    if (std::filesystem::file_size(path, error) > longestJournal && !error)
        std::filesystem::rename(path, path + ".old", error);
    std::ofstream(path, std::ios::app) << DumpJson(entry) << '\n';
}

std::string LocalServices::Sign(const std::string& purpose, const std::string& claim) {
    const std::string path = stateFolder + "/signing.key";
    if (signingKey.empty()) signingKey = ReadFile(path).value_or("");
    // A missing key or one of the wrong length is replaced, and tokens signed with an earlier key
    // then fail CheckToken.
    if (signingKey.size() != signingKeyBytes)
        ReplaceFile(path, signingKey = SecureRandomBytes(signingKeyBytes));
    // The newline keeps the parts distinct: "ab" with "c" must not sign like "a" with "bc".
    return HmacSha256Hex(signingKey, purpose + "\n" + claim);
}

std::string LocalServices::IssueToken(const std::string& purpose, const std::string& subject,
                                      int lifetimeSeconds) {
    // The token reads subject.expiry.signature, with the expiry in ticks. CheckToken splits it
    // from the right, so a dot in the subject does not matter.
    const std::string claim =
        fmt::format("{}.{}", PercentEncode(subject), UtcNow().AddSeconds(lifetimeSeconds).Ticks());
    return claim + "." + Sign(purpose, claim);
}

std::optional<std::string> LocalServices::CheckToken(const std::string& purpose, const std::string& token) {
    const size_t lastDot = token.rfind('.');
    const std::string claim = token.substr(0, lastDot);
    // The signature is checked before the claim is parsed, so stoll sees just what IssueToken
    // wrote.
    if (lastDot == token.npos || !SecretsAreEqual(token.substr(lastDot + 1), Sign(purpose, claim))) return {};
    const size_t dot = claim.rfind('.');
    if (UtcNow().Ticks() > std::stoll(claim.substr(dot + 1))) return {};
    return PercentDecode(claim.substr(0, dot));
}

HttpResponse LocalServices::Reply(const Json& body, int status) {
    return {status, DumpJson(body)};
}

HttpResponse LocalServices::Refuse(int status, const std::string& message) {
    return Reply({{"error", {{"code", status}, {"message", message}}}}, status);
}

}  // namespace lumen
