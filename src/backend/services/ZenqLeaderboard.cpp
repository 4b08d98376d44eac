/*
 * Fetches the global leaderboard and sends the player's score, both as requests through the
 * current client. A fetched reply is first parsed into a record whose rows are still plain
 * strings, then LeaderboardInfo reads each row into a LeaderboardItem, and only a board read to
 * its end reaches the callback. Nothing is kept between calls.
 */
#include "backend/services/ZenqLeaderboard.h"

#include "backend/core/DomainHelper.h"
#include "backend/services/Requests.h"
#include "backend/transport/JsonHelper.h"
#include "engine/Application.h"
#include "engine/core/Strings.h"

namespace lumen::Zenq {

LUMEN_JSON_RECORD(LeaderboardInfoRaw, username, avatar, countryCode, countryName, score, rank, limit,
                  leaderboard)

namespace {

constexpr size_t rowParts = 6;
constexpr const char* selfMark = "0";

struct LeaderboardUpdateScoreRequest {
    int64_t score = 0;
};
LUMEN_JSON_RECORD(LeaderboardUpdateScoreRequest, score)

std::string Url(const std::string& path) {
    return DomainHelper::FormatUrl(Use<DomainHelper>().domainGame, path);
}

// Takes the whole text or nothing: stoll stops at the first character it cannot use, so "12x"
// gives used 2 against a size of 3 and the result is none. Empty, wordy and out-of-range texts
// make stoll throw, which also ends as none.
std::optional<int64_t> ParseInt64(const std::string& text) {
    try {
        size_t used = 0;
        const int64_t value = std::stoll(text, &used);
        if (used == text.size()) return value;
    } catch (const std::exception&) {
    }
    return {};
}

}  // namespace

LeaderboardItem::LeaderboardItem(const std::string& row) {
    const std::vector<std::string> parts = Split(row, '|');
    if (parts.size() < rowParts) throw std::runtime_error("a leaderboard row has too few parts: " + row);
    countryCode = parts[0];
    country = parts[1];
    userId = parts[2];
    userName = parts[3];
    avatar = parts[4];
    // A score that cannot be read counts as 0 and keeps the row, whereas a missing part throws.
    score = ParseInt64(parts[5]).value_or(0);
    // The size is tested first because a row of six parts has no parts[6]. A seventh part other
    // than "0" leaves isSelf false.
    isSelf = parts.size() > rowParts && parts[rowParts] == selfMark;
}

LeaderboardInfo::LeaderboardInfo(const LeaderboardInfoRaw& raw)
    : Leaderboard<LeaderboardItem>{raw.username, raw.avatar, raw.countryCode, raw.countryName,
                                   raw.score,    raw.rank,   raw.limit,       {}} {
    // One short row throws out of the constructor, so a board is never passed on with rows left
    // out.
    for (const std::string& row : raw.leaderboard) leaderboard.emplace_back(row);
}

void ZenqLeaderboard::GetLeaderBoardGlobal(std::function<void(const LeaderboardInfo&)> onComplete,
                                           ErrorCallback errorCallback) {
    ZenqClient* client = ZenqClient::GetInstance();
    if (!client) return;
    Requests::Send(
        *client, RequestInfo(Url("/api/leaderboard/global"), "GET"),
        [onComplete = std::move(onComplete)](const std::string& text) {
            // Read before the callback is tested, so a malformed reply throws even when nobody
            // listens.
            const LeaderboardInfo info(ParseRecord<LeaderboardInfoRaw>(text));
            if (onComplete) onComplete(info);
        },
        std::move(errorCallback));
}

void ZenqLeaderboard::UpdateScore(int64_t score, Callback onComplete, const ErrorCallback& errorCallback) {
    ZenqClient* client = ZenqClient::GetInstance();
    if (!client) return;
    RequestInfo request(Url("/api/leaderboard/update"), "POST");
    request.SetBodyRaw(DumpJson(LeaderboardUpdateScoreRequest{score}));
    Requests::Send(*client, std::move(request), Requests::WhenDone(std::move(onComplete), errorCallback),
                   errorCallback);
}

}  // namespace lumen::Zenq
