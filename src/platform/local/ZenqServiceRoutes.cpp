// The Zenq servers for reports, user properties, notifications, rankings and the leaderboard, with just
// the state that lets a host see them work.

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/Strings.h"
#include "engine/system/Files.h"
#include "platform/Json.h"
#include "platform/local/ZenqRoutes.h"

namespace lumen {
namespace {

using Call = LocalServices::Call;

// User id to an object of properties. UpdateInstallChannel writes here too, and NameOf takes a
// user's "name" from it.
constexpr const char* propertiesState = "zenq_properties";
// User id to the list of what was claimed: plain ids for notifications, "ranking:" and the event's
// id for rewards.
constexpr const char* claimsState = "zenq_claims";
// Event id to user id to best score. The global leaderboard sits among the events under the key
// "global".
constexpr const char* scoresState = "zenq_scores";
// The ranking type whose events are found by trigger point and whose scores arrive through
// UpdateRankingScore.
constexpr int progressEvents = 2;
// A tick is 100 nanoseconds.
constexpr int64_t ticksPerSecond = 10'000'000;
constexpr int64_t unixEpochTicks = 621'355'968'000'000'000;
/// Rows of a ranking that a reply holds.
constexpr size_t shownRows = 10;

// The plain "1" that the client gets for success; the ranking calls answer "0" when nothing was
// done.
HttpResponse Done() {
    return {200, "1"};
}

// Sends the text as it stands, without the quotes that Reply would put around a JSON string.
HttpResponse Text(const std::string& text) {
    return {200, text};
}

int64_t UnixSeconds(const LocalServices& services) {
    // Whole seconds, fractions dropped: 621'355'968'010'000'000 ticks give 10'000'000 / 10'000'000
    // = 1.
    return (services.UtcNow().Ticks() - unixEpochTicks) / ticksPerSecond;
}

/// The version's numbers, so that "1.10" comes after "1.9".
std::vector<int> VersionNumbers(const std::string& version) {
    std::vector<int> numbers;
    // Vectors compare number by number, so {1, 9} is below {1, 10}. A part that is no number
    // counts as 0, and a shorter version is below a longer one that begins with it: "1.9" is older
    // than "1.9.0".
    for (const std::string& part : Split(version, '.')) numbers.push_back(ParseInt(part).value_or(0));
    return numbers;
}

HttpResponse TakeSdkVersion(LocalServices& services, const Call& call) {
    const Json body = call.Body();
    if (!body.is_object()) return RefuseZenq(400, "A version report is needed");
    services.Journal("zenq_sdk_versions", body);
    return Done();
}

HttpResponse GetUpdate(LocalServices& services, const Call& call) {
    const Json body = call.Body();
    const Json latest = services.Load("zenq_update");
    // An equal or newer client gets an empty body, meaning no update; an older one gets
    // zenq_update as it is stored.
    if (VersionNumbers(JsonMember<std::string>(body, "version")) >=
        VersionNumbers(JsonMember<std::string>(latest, "version")))
        return Text("");
    return LocalServices::Reply(latest);
}

HttpResponse CheckAppInfo(LocalServices& services, const Call& call, const std::string& user) {
    services.Journal("zenq_testers",
                     {{"user", user}, {"packageName", JsonMember<std::string>(call.Body(), "packageName")}});
    return Done();
}

HttpResponse SetProperties(LocalServices& services, const Call& call, const std::string& user) {
    const Json body = call.Body();
    if (!body.is_object()) return RefuseZenq(400, "An object of properties is needed");
    Json all = services.Load(propertiesState);
    // Merges key by key: {"a": 1, "b": 2} followed by {"b": 3} leaves {"a": 1, "b": 3}. A null is
    // stored as a value and does not remove the key.
    for (const auto& [key, value] : body.items()) all[user][key] = value;
    services.Store(propertiesState, all);
    return Done();
}

HttpResponse GetProperties(LocalServices& services, const Call& call, const std::string& user) {
    const Json mine = services.Load(propertiesState).value(user, Json::object());
    Json data = Json::object();
    const std::string fields = call.Query("fields");
    for (const auto& [key, value] : mine.items()) {
        const auto wanted = Split(fields, ',');
        // "level,name" picks those two, and no list at all picks everything. Names must match
        // exactly, spaces included; one that the user lacks is left out of the reply.
        if (fields.empty() || std::ranges::find(wanted, key) != wanted.end()) data[key] = value;
    }
    // The purchase figures are fixed zeros; no state stands behind them.
    return LocalServices::Reply(
        {{"data", data}, {"iapRevenue", 0}, {"iapCount", 0}, {"maxIAP", 0}, {"avgIAP", 0}});
}

HttpResponse UpdateInstallChannel(LocalServices& services, const Call& call, const std::string& user) {
    Json all = services.Load(propertiesState);
    // Shares the object that SetProperties fills, so both values show up in GetProperties. A
    // parameter missing from the call overwrites the old value with an empty text.
    all[user]["installChannel"] = call.Query("installChannel");
    all[user]["userClassify"] = call.Query("userClassify");
    services.Store(propertiesState, all);
    return Done();
}

/// The notification's data the first time this user claims it; null after that, or for an unknown id.
Json ClaimOnce(LocalServices& services, const std::string& user, const std::string& id) {
    const Json notifications = services.Load("zenq_notifications");
    Json claims = services.Load(claimsState);
    // A null for a user without claims: the search below is skipped for it, and push_back turns it
    // into an array. All this happens in a local copy until Store.
    Json& mine = claims[user];
    // The contains() test also guards the return below, since operator[] on a const object must
    // not be given a missing key.
    if (!notifications.contains(id) || (mine.is_array() && std::ranges::find(mine, Json(id)) != mine.end()))
        return nullptr;
    mine.push_back(id);
    // Stored before the data is returned, so a claim that cannot be recorded hands out nothing:
    // Store throws.
    services.Store(claimsState, claims);
    return notifications[id];
}

HttpResponse ClaimNotification(LocalServices& services, const Call& call, const std::string& user) {
    const Json data = ClaimOnce(services, user, call.rest);
    return Text(data.is_null() ? "" : DumpJson(data));
}

HttpResponse ClaimNotifications(LocalServices& services, const Call& call, const std::string& user) {
    Json claimed = Json::array();
    const Json ids = call.Body();
    // A body that is not an array throws here and becomes 400. ClaimOnce reloads the claims for
    // each id, so an id listed twice yields its data once; ids already claimed or unknown are
    // skipped without a word.
    for (const Json& id : ids.get_ref<const Json::array_t&>()) {
        if (Json data = ClaimOnce(services, user, id.get<std::string>()); !data.is_null())
            claimed.push_back(data);
    }
    return LocalServices::Reply(claimed);
}

// Rankings. An event's times are seconds since 1970; its scores are kept by event and user.

Json Events(LocalServices& services, int rankingType) {
    // Keeps the order of the file, which matters where a caller takes the first event that fits.
    Json events = Json::array();
    for (const Json& event : services.Load("zenq_ranking").value("events", Json::array())) {
        if (JsonMember<int>(event, "rankingType") == rankingType) events.push_back(event);
    }
    return events;
}

bool IsRunning(const LocalServices& services, const Json& event) {
    // The event is over from the very second of its endTime, which is also when Finished begins to
    // see it.
    return UnixSeconds(services) < JsonMember<int64_t>(event, "endTime");
}

/// The users of an event from the best score down, with a seed of other players.
std::vector<std::pair<std::string, int64_t>> Standing(LocalServices& services, const std::string& eventId) {
    std::vector<std::pair<std::string, int64_t>> standing;
    const Json scores = services.Load(scoresState).value(eventId, Json::object());
    for (const auto& [user, score] : scores.items()) standing.emplace_back(user, score.get<int64_t>());
    // Stable, so equal scores keep their stored order: a 50, b 70, c 50 becomes b, a, c. RankRows
    // and Finished both rely on this order, so the rows shown agree with the rank rewarded.
    std::ranges::stable_sort(standing, [](const auto& a, const auto& b) { return a.second > b.second; });
    return standing;
}

Json Players(LocalServices& services) {
    return services.Load("zenq_leaderboard").value("players", Json::array());
}

std::string NameOf(LocalServices& services, const std::string& user) {
    // A seeded player's name comes first, then the "name" that the user set as a property, then a
    // guest name: "3fa9c1" becomes "Guest 3fa9".
    for (const Json& player : Players(services)) {
        if (JsonMember<std::string>(player, "userId") == user)
            return JsonMember<std::string>(player, "userName");
    }
    const Json mine = services.Load(propertiesState).value(user, Json::object());
    const std::string name = JsonMember<std::string>(mine, "name");
    return name.empty() ? "Guest " + user.substr(0, 4) : name;
}

/// As the client reads it: "userId|userName|avatar|score", and "|self" for the caller's own row.
Json RankRows(LocalServices& services, const std::string& eventId, const std::string& user) {
    Json rows = Json::array();
    for (const auto& [player, score] : Standing(services, eventId)) {
        // A caller placed below these rows gets no row, and so no "|self".
        if (rows.size() == shownRows) break;
        // The avatar is left blank, which makes the two bars in a row: "3fa9c1|Guest 3fa9||70".
        // The client splits by position, so the blank has to stay.
        std::string row = player + "|" + NameOf(services, player) + "||" + std::to_string(score);
        rows.push_back(player == user ? row + "|self" : row);
    }
    return rows;
}

void RecordScore(LocalServices& services, const std::string& eventId, const std::string& user,
                 int64_t score) {
    Json scores = services.Load(scoresState);
    // The best score stays: 50 posted after 70 leaves 70. Both the event and the user are created
    // on their first score.
    scores[eventId][user] = std::max(score, JsonMember<int64_t>(scores[eventId], user.c_str()));
    services.Store(scoresState, scores);
}

HttpResponse RankingEvents(LocalServices& services, const Call& call, const std::string&) {
    const int type = ParseInt(call.Query("rankingType")).value();
    // For this type the reply is one object, the first running event with the trigger point, or an
    // empty body. The other types get an array, which may be empty.
    if (type == progressEvents) {
        for (const Json& event : Events(services, type)) {
            if (IsRunning(services, event) &&
                JsonMember<std::string>(event, "triggerPoint") == call.Query("triggerPoint"))
                return LocalServices::Reply(event);
        }
        return Text("");
    }
    // Needed just for the other types; without a number here the call ends as 400.
    const double rating = ParseDouble(call.Query("ratingPoint")).value();
    Json active = Json::array();
    for (const Json& event : Events(services, type)) {
        // The limit is inclusive: a rating of 3.5 meets a minRating of 3.5.
        if (IsRunning(services, event) && JsonMember<double>(event, "minRating") <= rating)
            active.push_back(event);
    }
    return LocalServices::Reply(active);
}

HttpResponse UpdateRankingScore(LocalServices& services, const Call& call, const std::string& user) {
    const Json body = call.Body();
    const std::string eventId = JsonMember<std::string>(body, "eventId");
    // The score is read after an event has been found, so an unknown, finished or differently
    // typed event gets "0" whatever the score is.
    for (const Json& event : Events(services, progressEvents)) {
        if (JsonMember<std::string>(event, "id") == eventId && IsRunning(services, event)) {
            RecordScore(services, eventId, user, body.at("score").get<int64_t>());
            return Done();
        }
    }
    return Text("0");
}

HttpResponse TimelineLeaderboard(LocalServices& services, const Call& call, const std::string& user) {
    const std::string eventId = call.rest;
    for (const Json& event : Events(services, ParseInt(call.Query("rankingType")).value())) {
        if (JsonMember<std::string>(event, "id") != eventId || !IsRunning(services, event)) continue;
        // Recorded before the rows are built, so the reply already counts this score. A missing or
        // non-numeric score throws first and changes nothing.
        RecordScore(services, eventId, user, ParseInt(call.Query("score")).value());
        return LocalServices::Reply(RankRows(services, eventId, user));
    }
    return RefuseZenq(404, "No such event is running");
}

/// The reward of a rank, from the event's ranges "first|last".
std::string RewardOf(const Json& event, int rank) {
    for (const Json& reward : event.value("rewards", Json::array())) {
        // Both ends belong to the range: "1|3" covers ranks 1, 2 and 3. The first range that fits
        // wins, and an entry without exactly two parts is passed over.
        const auto range = Split(JsonMember<std::string>(reward, "topRange"), '|');
        if (range.size() == 2 && ParseInt(range[0]).value_or(0) <= rank &&
            rank <= ParseInt(range[1]).value_or(0))
            return JsonMember<std::string>(reward, "reward");
    }
    // Callers read an empty text as no reward for this rank.
    return "";
}

/// Finished events in which the user has a score, with the user's rank.
std::vector<std::pair<Json, int>> Finished(LocalServices& services, int type, const std::string& user) {
    std::vector<std::pair<Json, int>> finished;
    for (const Json& event : Events(services, type)) {
        // Leaves the time for claiming: with endTime 1000 and endClaimTime 2000, seconds 1000 to
        // 1999 pass, while 999 and 2000 do not.
        if (IsRunning(services, event) || UnixSeconds(services) >= JsonMember<int64_t>(event, "endClaimTime"))
            continue;
        const auto standing = Standing(services, JsonMember<std::string>(event, "id"));
        // Searches by user id in the full standing, not just the rows shown, so a rank may be
        // above 10. The position counts from 0 and the rank from 1, hence the 1 added below.
        const auto mine = std::ranges::find(standing, user, &std::pair<std::string, int64_t>::first);
        if (mine != standing.end())
            finished.emplace_back(event, static_cast<int>(mine - standing.begin()) + 1);
    }
    return finished;
}

HttpResponse FinishedEvents(LocalServices& services, const Call& call, const std::string& user) {
    Json events = Json::array();
    // Events stay listed without a reward for the rank, and also after the reward was claimed; the
    // claims are not consulted here.
    for (const auto& [event, rank] : Finished(services, ParseInt(call.Query("rankingType")).value(), user)) {
        const std::string id = JsonMember<std::string>(event, "id");
        events.push_back({{"id", id},
                          {"top", rank},
                          {"reward", RewardOf(event, rank)},
                          {"milestones", JsonMember<std::string>(event, "milestones")},
                          {"topPlayerRawDatas", RankRows(services, id, user)}});
    }
    return LocalServices::Reply(events);
}

HttpResponse ClaimRankingReward(LocalServices& services, const Call& call, const std::string& user) {
    for (const auto& [event, rank] : Finished(services, ParseInt(call.Query("rankingType")).value(), user)) {
        const std::string id = JsonMember<std::string>(event, "id");
        // An event that pays this rank nothing is treated like a wrong id: the loop runs out and
        // the answer is "0".
        if (id != call.rest || RewardOf(event, rank).empty()) continue;
        Json claims = services.Load(claimsState);
        Json& mine = claims[user];
        // Notification claims share this list; the prefix keeps event "e7" from being taken for a
        // notification "e7".
        const std::string claim = "ranking:" + id;
        // A second claim leaves the loop and gets "0", without touching the state.
        if (mine.is_array() && std::ranges::find(mine, Json(claim)) != mine.end()) break;
        mine.push_back(claim);
        // Has to precede the "1", which tells the client that the claim is on record.
        services.Store(claimsState, claims);
        return Done();
    }
    return Text("0");
}

// The global leaderboard: the seeded players and every user who posted a score.

constexpr const char* globalBoard = "global";

HttpResponse GlobalLeaderboard(LocalServices& services, const Call&, const std::string& user) {
    // A local copy: the seeded players are added for this reply and not stored, so changes to
    // their file show at once.
    Json scores = services.Load(scoresState);
    for (const Json& player : Players(services)) {
        const std::string id = JsonMember<std::string>(player, "userId");
        // A score on record wins over the seeded one for the same id.
        if (!scores[globalBoard].contains(id)) scores[globalBoard][id] = JsonMember<int64_t>(player, "score");
    }
    std::vector<std::pair<std::string, int64_t>> standing;
    for (const auto& [id, score] : scores[globalBoard].items())
        standing.emplace_back(id, score.get<int64_t>());
    // Seeded players were appended after the recorded users, so with equal scores the recorded
    // user stands higher.
    std::ranges::stable_sort(standing, [](const auto& a, const auto& b) { return a.second > b.second; });

    // Countries are known for seeded players alone; others get "ZZ" and no name.
    const auto countryOf = [&](const std::string& id) {
        for (const Json& player : Players(services)) {
            if (JsonMember<std::string>(player, "userId") == id)
                return std::pair(JsonMember<std::string>(player, "countryCode"),
                                 JsonMember<std::string>(player, "country"));
        }
        return std::pair(std::string("ZZ"), std::string(""));
    };
    // Score and rank stay 0 for a user who has posted nothing; the loop below fills them in when
    // it meets the user.
    Json info = {{"username", NameOf(services, user)},
                 {"avatar", ""},
                 {"countryCode", "ZZ"},
                 {"countryName", ""},
                 {"score", 0},
                 {"rank", 0},
                 {"limit", shownRows},
                 {"leaderboard", Json::array()}};
    for (size_t place = 0; place < standing.size(); ++place) {
        const auto& [id, score] = standing[place];
        if (id == user) {
            info["score"] = score;
            info["rank"] = place + 1;
        }
        // Not a break: the loop must go on past the tenth row to find the caller's own rank. A
        // caller at index 14 gets rank 15 though no row shows it.
        if (place >= shownRows) continue;
        const auto [code, country] = countryOf(id);
        // Country code, country, id, name, a blank, score and a flag that is "0" for the caller
        // and "1" for others: "ZZ||3fa9c1|Guest 3fa9||70|0".
        info["leaderboard"].push_back(fmt::format("{}|{}|{}|{}||{}|{}", code, country, id,
                                                  NameOf(services, id), score, id == user ? "0" : "1"));
    }
    return LocalServices::Reply(info);
}

HttpResponse UpdateLeaderboardScore(LocalServices& services, const Call& call, const std::string& user) {
    // Goes through the same best-score rule as events, but with no check that anything is running.
    // A body without a whole score throws and ends as 400.
    RecordScore(services, globalBoard, user, call.Body().at("score").get<int64_t>());
    return Done();
}

}  // namespace

void AddZenqServiceRoutes(LocalServices& services) {
    // This route and the next work without a login; the rest go through ForZenqUser, which answers
    // 401 before the handler runs.
    RouteZenq(services, "POST", "zenqApi", "/api/app/setSDKVersion", TakeSdkVersion);
    RouteZenq(services, "POST", "zenqApi", "/api/app/getUpdate", GetUpdate);
    RouteZenq(services, "POST", "zenqApi", "/api/tester/check/appinfo", ForZenqUser<CheckAppInfo>);
    RouteZenq(services, "POST", "zenqApi", "/api/user/set", ForZenqUser<SetProperties>);
    RouteZenq(services, "GET", "zenqApi", "/api/user/properties", ForZenqUser<GetProperties>);
    RouteZenq(services, "GET", "zenqApi", "/api/user/update/install-channel",
              ForZenqUser<UpdateInstallChannel>);
    // The slash before the star keeps this apart from the "claims" path below.
    RouteZenq(services, "GET", "zenqApi", "/api/user/notification/claim/*", ForZenqUser<ClaimNotification>);
    RouteZenq(services, "POST", "zenqApi", "/api/user/notification/claims", ForZenqUser<ClaimNotifications>);

    RouteZenq(services, "GET", "zenqGame", "/api/sdk/ranking/events", ForZenqUser<RankingEvents>);
    RouteZenq(services, "POST", "zenqGame", "/api/sdk/ranking/updatescore", ForZenqUser<UpdateRankingScore>);
    RouteZenq(services, "POST", "zenqGame", "/api/sdk/ranking/leaderboard/*",
              ForZenqUser<TimelineLeaderboard>);
    RouteZenq(services, "GET", "zenqGame", "/api/sdk/ranking/claim/*", ForZenqUser<ClaimRankingReward>);
    RouteZenq(services, "GET", "zenqGame", "/api/sdk/ranking/finishes", ForZenqUser<FinishedEvents>);
    RouteZenq(services, "GET", "zenqGame", "/api/leaderboard/global", ForZenqUser<GlobalLeaderboard>);
    RouteZenq(services, "POST", "zenqGame", "/api/leaderboard/update", ForZenqUser<UpdateLeaderboardScore>);
}

}  // namespace lumen
