#include "samples/LeaderboardController.h"

#include <ranges>

#include "backend/core/ZenqCore.h"
#include "backend/services/ZenqLeaderboard.h"
#include "engine/content/Description.h"
#include "engine/core/Strings.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Control.h"
#include "engine/ui/TextInput.h"
#include "samples/SampleConsole.h"

namespace lumen::Zenq {
namespace {

/// However many rows a reply holds or allows, the board shows no more.
constexpr size_t mostRows = 100;

/// A name that a server sent, kept on its own row: a control character in it, a line break among them,
/// becomes a blank.
std::string OnOneLine(const std::string& name) {
    std::u32string letters = DecodeUtf8(name);
    for (char32_t& letter : letters) {
        if (letter < U' ' || (letter >= U'\x7f' && letter <= U'\x9f')) letter = U' ';
    }
    return EncodeUtf8(letters);
}

}  // namespace

void LeaderboardController::Describe(Description& d) {
    Component::Describe(d);
    d.Field("txtLeaderboard", &LeaderboardController::txtLeaderboard);
    d.Field("inputScore", &LeaderboardController::inputScore);
    d.Field("btnUpdateScore", &LeaderboardController::btnUpdateScore);
    d.Field("btnReload", &LeaderboardController::btnReload);
    d.Handler("UpdateScore", &LeaderboardController::UpdateScore);
}

void LeaderboardController::OnCreate() {
    btnUpdateScore->onClick.Add(
        *this, [this] { UpdateScore(); }, "LeaderboardController.UpdateScore");
    btnReload->onClick.Add(
        *this, [this] { Reload(); }, "LeaderboardController.Reload");
    // Until the client has logged in, the board is waiting for its rows too.
    txtLeaderboard->SetText(Localize("zenq_loading"));
}

void LeaderboardController::OnStart() {
    StartRoutine(ReloadOnceLoggedIn());
}

Routine LeaderboardController::ReloadOnceLoggedIn() {
    while (!ZenqCore::Instance().IsLoggedIn()) co_await NextFrame();
    Reload();
}

void LeaderboardController::Reload() {
    // The board says that it waits, that it is empty or that it failed, rather than showing nothing.
    txtLeaderboard->SetText(Localize("zenq_loading"));
    ZenqLeaderboard::GetLeaderBoardGlobal(
        Guard([this](const LeaderboardInfo& info) {
            // The rows that the reply's limit asks for, when it names one.
            const size_t shown =
                std::min(info.limit > 0 ? static_cast<size_t>(info.limit) : mostRows, mostRows);
            std::string rows;
            for (const LeaderboardItem& row : info.leaderboard | std::views::take(shown))
                rows += fmt::format("{} - {}\n", OnOneLine(row.userName), row.score);
            txtLeaderboard->SetText(rows.empty() ? Localize("zenq_no_scores") : rows);
        }),
        Guard([this](int, const std::string&) { txtLeaderboard->SetText(Localize("zenq_board_failed")); }));
}

void LeaderboardController::UpdateScore() {
    const auto score = ParseInt(Trim(inputScore->Value()));
    if (!score) return;
    ZenqLeaderboard::UpdateScore(*score, Guard([this] { Reload(); }), {});
}

}  // namespace lumen::Zenq
