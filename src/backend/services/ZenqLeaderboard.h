#pragma once

#include "backend/core/ZenqClient.h"

namespace lumen::Zenq {

struct LeaderboardItem {
    /// Reads "countryCode|country|userId|userName|avatar|score", and "|0" after it for the player's own row.
    /// Throws for fewer than six parts.
    explicit LeaderboardItem(const std::string& row);

    std::string countryCode;
    std::string country;
    std::string userId;
    std::string userName;
    std::string avatar;
    int64_t score = 0;
    bool isSelf = false;
};

/// The player's own place, and the rows in the order the server sent them: as it writes them (`std::string`),
/// or read (`LeaderboardItem`).
template <class Row>
struct Leaderboard {
    std::string username;
    std::string avatar;
    std::string countryCode;
    std::string countryName;
    int64_t score = 0;
    int rank = 0;
    int limit = 0;
    std::vector<Row> leaderboard;
};
using LeaderboardInfoRaw = Leaderboard<std::string>;

struct LeaderboardInfo : Leaderboard<LeaderboardItem> {
    explicit LeaderboardInfo(const LeaderboardInfoRaw& raw);
};

/// The one global leaderboard. Both requests need a login; without a client nothing is sent.
namespace ZenqLeaderboard {

void GetLeaderBoardGlobal(std::function<void(const LeaderboardInfo&)> onComplete,
                          ErrorCallback errorCallback);
/// `onComplete` when the server answers "1"; anything else is an error 200.
void UpdateScore(int64_t score, Callback onComplete, const ErrorCallback& errorCallback);

}  // namespace ZenqLeaderboard

}  // namespace lumen::Zenq
